/*
 * Writes small WAV files into a temporary asset folder and checks what loading them by name gives.
 * Loading goes in two stages: LoadClip reads the header and shares the clip by name, and
 * LoadAudioData brings in the samples, which can be dropped and fetched again. A file that cannot
 * be used still gives a clip, silent and with one log line stating the reason. The header parser
 * is also tested directly on partial input.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"

using namespace engine;
using audiotest::LogCapture;
using audiotest::WavBytes;
using audiotest::WavDef;

namespace {

// Clips are shared by name, so the cache is emptied on both sides of a test; otherwise a clip from
// another test's folder could answer for the same name. The destructor body runs before the
// members go, so the cache is cleared while the asset folder still exists.
class AudioClip_test : public ::testing::Test {
protected:
    AudioClip_test() { ClearClipCache(); }
    ~AudioClip_test() override { ClearClipCache(); }
    TempAssets assets;
};

}  // namespace

TEST_F(AudioClip_test, ReadsMonoAndStereoSixteenBitFiles) {
    // Frames count one sample per channel. In the half-frame case three samples on two channels
    // make 1 whole frame, so the length is 1 / 8000 s and only 5 and 6 are expected back.
    const struct {
        const char* name;
        int channels;
        int rate;
        std::vector<int16_t> samples;
        int frames;
        float length;
    } cases[] = {
        {"Mono", 1, 1000, {1, -2, 32767, -32768}, 4, 0.004f},
        {"Stereo", 2, 22050, {10, -10, 20, -20, 30, -30}, 3, 3.0f / 22050},
        // A trailing half frame is dropped.
        {"Sub/HalfFrame", 2, 8000, {5, 6, 7}, 1, 1.0f / 8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WavDef def;
        def.channels = c.channels;
        def.rate = c.rate;
        def.samples = c.samples;
        assets.Write(std::string("sounds/") + c.name + ".wav", WavBytes(def));
        LogCapture log;
        std::shared_ptr<AudioClip> clip = LoadClip(c.name);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), c.rate);
        EXPECT_EQ(clip->Samples(), c.frames);
        EXPECT_FLOAT_EQ(clip->Length(), c.length);
        // Opening reads the header only; the samples come on request.
        EXPECT_FALSE(clip->IsDataLoaded());
        ASSERT_TRUE(clip->LoadAudioData());
        // Keeps whole frames only, so the dropped sample is not expected in the data.
        const std::vector<int16_t> expected(c.samples.begin(), c.samples.begin() + c.frames * c.channels);
        EXPECT_EQ(clip->Data(), expected);
        // Compares pointers: the second load has to return the very same clip.
        EXPECT_EQ(LoadClip(c.name), clip) << "shared, not opened twice";
    }
}

TEST_F(AudioClip_test, BrokenFileIsOneLogLineAndASilentClip) {
    WavDef good;
    good.samples = {1, 2, 3, 4};
    const std::string valid = WavBytes(good);
    // Each change is made to a fresh copy of the valid file, so no case inherits the fault of
    // another.
    auto with = [&](auto change) {
        WavDef def = good;
        change(def);
        return WavBytes(def);
    };
    // The Empty case holds one zero byte, built with an explicit length, since an empty string
    // would mean that no file is written. NoData cuts the 8 bytes of the four samples and the 8
    // bytes of their chunk header. CutInFmt ends 10 bytes into the format data, after 12 bytes of
    // file header and 8 of chunk header.
    const struct {
        const char* name;
        std::string bytes;  // "" = no file at all
        const char* reason;
    } cases[] = {
        {"Missing", "", "no such file"},
        {"Empty", std::string("\0", 1), "not a RIFF/WAVE file"},
        {"Text", "hello, this is no sound", "not a RIFF/WAVE file"},
        {"EightBit", with([](WavDef& d) { d.bits = 8; }), "8-bit samples, only 16-bit PCM is read"},
        {"Float", with([](WavDef& d) { d.format = 3; }), "compressed samples (format 3), only 16-bit PCM is read"},
        {"Surround", with([](WavDef& d) { d.channels = 6; }), "6 channels, only mono or stereo is read"},
        {"NoData", valid.substr(0, valid.size() - 8 - 8), "no data chunk"},
        {"CutInFmt", valid.substr(0, 30), "a chunk runs past the end of the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = assets.path + "/sounds/" + c.name + ".wav";
        if (!c.bytes.empty()) assets.Write(std::string("sounds/") + c.name + ".wav", c.bytes);
        LogCapture log;
        std::shared_ptr<AudioClip> clip = LoadClip(c.name);
        // A failed load still returns a clip, so callers get zero length and no samples rather
        // than null.
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Samples(), 0);
        EXPECT_EQ(clip->Length(), 0.0f);
        EXPECT_FALSE(clip->LoadAudioData());
        // The repeat must stay quiet, which the count of one line below proves.
        LoadClip(c.name);
        ASSERT_EQ(log.lines.size(), 1u) << "once per run, however often it is named";
        EXPECT_EQ(log.lines[0], path + ": cannot load the sound (" + c.reason + "); it plays as silence");
    }
}

TEST_F(AudioClip_test, DataSizeLargerThanTheFileReadsToTheEnd) {
    // Writers that stream leave the size they could not know as the largest value.
    WavDef def;
    def.samples = {7, 8, 9};
    // The stated size is far past the end, so the frame count has to come from the 6 bytes really
    // there: 3 mono samples.
    def.dataSizeOverride = 0xFFFFFFFF;
    assets.Write("sounds/Streamed.wav", WavBytes(def));
    LogCapture log;
    std::shared_ptr<AudioClip> clip = LoadClip("Streamed");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(clip->Samples(), 3);
}

// Feeds every prefix of each file to the head parser and compares the answer with a parse of the
// whole file. An early answer must match the final one, for failures as well as for valid files.
TEST(WavHead_test, AnyFirstBytesGiveTheWholeFilesAnswerOrAskForMore) {
    WavDef mono;
    mono.samples = {1, 2, 3, 4, 5};
    WavDef stereo = mono;
    // Five samples on two channels also leave a half frame at the end, so frame rounding is
    // compared too.
    stereo.channels = 2;
    WavDef eightBit = mono;
    eightBit.bits = 8;
    WavDef streamed = mono;
    streamed.dataSizeOverride = 0xFFFFFFFF;
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"mono", WavBytes(mono)},
        {"stereo", WavBytes(stereo)},
        {"eight bit", WavBytes(eightBit)},
        {"data size past the end", WavBytes(streamed)},
        {"cut inside the fmt chunk", WavBytes(mono).substr(0, 30)},
        {"not a WAV file", std::string("RIFX0000WAVEfmt ")},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes(c.file.begin(), c.file.end());
        WavInfo whole;
        std::string wholeReason;
        const bool found = ParseWav(bytes, whole, wholeReason);
        // Runs from no bytes up to and including the full file.
        for (size_t head = 0; head <= bytes.size(); ++head) {
            WavInfo info;
            std::string reason;
            // The full size is passed beside the prefix, so the parser can tell a chunk that runs
            // past the end of the file from one it has not been given yet.
            const WavHead answer = ParseWavHead(bytes.data(), head, bytes.size(), info, reason);
            // Asking for more is right only while there is more to give; with the complete file in
            // hand it would leave a caller asking for ever.
            if (answer == WavHead::NeedMore) {
                EXPECT_LT(head, bytes.size()) << c.name << ": the whole file always gives an answer";
                continue;
            }
            SCOPED_TRACE(std::string(c.name) + ", first " + std::to_string(head) + " bytes");
            EXPECT_EQ(answer == WavHead::Found, found);
            EXPECT_EQ(reason, wholeReason);
            EXPECT_EQ(info.frames, whole.frames);
            EXPECT_EQ(info.channels, whole.channels);
            EXPECT_EQ(info.dataOffset, whole.dataOffset);
        }
    }
}

TEST_F(AudioClip_test, LongChunksBeforeTheSamplesAreWalkedOverTheWholeFile) {
    // Tags and cover art an editor wrote ahead of the samples.
    WavDef def;
    def.samples = {2, 7, 1, 8};
    // 20000 bytes ahead of the samples put the data chunk out of reach of a short first read, so
    // the search has to carry on through the file.
    def.list = std::string(20000, 'x');
    assets.Write("sounds/Tagged.wav", WavBytes(def));
    LogCapture log;
    std::shared_ptr<AudioClip> clip = LoadClip("Tagged");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(clip->Samples(), 4);
    ASSERT_TRUE(clip->LoadAudioData());
    EXPECT_EQ(clip->Data(), def.samples);
}

// A refused name behaves like a broken file: an empty clip and one log line.
TEST_F(AudioClip_test, NamesThatLeaveTheFolderAreRefused) {
    LogCapture log;
    std::shared_ptr<AudioClip> clip = LoadClip("../secret");
    EXPECT_EQ(clip->Samples(), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("steps out of its folder"), std::string::npos) << log.lines[0];
}

TEST_F(AudioClip_test, UnloadedSamplesComeBackOnRequest) {
    WavDef def;
    def.samples = {3, 1, 4, 1, 5};
    assets.Write("sounds/Pi.wav", WavBytes(def));
    std::shared_ptr<AudioClip> clip = LoadClip("Pi");
    ASSERT_TRUE(clip->LoadAudioData());
    // Unloading drops the samples but not the clip, so the same pointer can load them again.
    clip->UnloadAudioData();
    EXPECT_FALSE(clip->IsDataLoaded());
    EXPECT_TRUE(clip->Data().empty());
    EXPECT_EQ(clip->Samples(), 5) << "the header stays known";
    ASSERT_TRUE(clip->LoadAudioData());
    EXPECT_EQ(clip->Data(), def.samples);
}
