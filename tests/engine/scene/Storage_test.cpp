/*
 * Exercises what is read from and written to disk: stored integer settings, named resources and
 * the scenes of the build list. Tests write files into temporary folders, call the engine and
 * compare both the result and the log lines, since bad input should cost a fallback value or a
 * refused load plus a clear message. Settings can be held in memory between reads, so TempData
 * reloads them whenever it changes the folder, and tests reload to force a fresh read.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Settings.h"
#include "tests/support/TempDir.h"

namespace {

// Collects log lines for the life of the scope.
class LogCapture {
public:
    // Members are set up in the order they are declared, so lines already exists when the sink
    // that writes to it is installed; declaring previous first would break that.
    LogCapture() : previous(engine::SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    // The sink holds a pointer to this object and must not stay installed after it is gone.
    ~LogCapture() { engine::SetLogSink(previous); }
    std::vector<std::string> lines;

private:
    engine::LogSink previous;
};

// Points the stored settings at a fresh folder.
class TempData : public TempDir {
public:
    TempData() : TempDir("data") {
        // The variable names the folder, and the reload makes later reads come from there instead
        // of from settings read earlier.
        setenv("PLANKQUIZ_DATA_DIR", path.c_str(), 1);
        engine::Settings::Reload();
    }
    ~TempData() {
        unsetenv("PLANKQUIZ_DATA_DIR");
        engine::Settings::Reload();
    }
};

struct WordList : engine::Asset {
    std::vector<std::string> words;
};

}  // namespace

ENGINE_REGISTER_ASSET(WordList) { type.Field("words", &WordList::words); }

namespace {

TEST(Settings, RoundTripThroughTheFile) {
    TempData data;
    EXPECT_EQ(engine::Settings::GetInt("Level"), 0) << "absent reads as the fallback";
    EXPECT_EQ(engine::Settings::GetInt("Level", 4), 4);
    EXPECT_FALSE(engine::Settings::HasKey("Level"));
    EXPECT_TRUE(engine::Settings::SetInt("Level", 7));
    EXPECT_TRUE(engine::Settings::SetInt("Other", -2));
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) {
        EXPECT_EQ(entry.path().filename(), "settings.json") << "no temporary file is left behind";
    }

    // Without the reload, the values could come from memory and say nothing about the file.
    engine::Settings::Reload();
    EXPECT_EQ(engine::Settings::GetInt("Level"), 7);
    EXPECT_TRUE(engine::Settings::DeleteKey("Other"));
    engine::Settings::Reload();
    EXPECT_FALSE(engine::Settings::HasKey("Other"));
    EXPECT_EQ(engine::Settings::GetInt("Level"), 7);
}

TEST(Settings, CorruptFileIsKeptAsideWithOneWarning) {
    // Each reason starts with the file name, which the check joins to the folder's path. In the
    // first case the text has 12 characters, so its end is reported at column 13.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{\"Level\": 3,", "settings.json:1:13: syntax error while parsing object key - unexpected end of input; expected string literal"},
        {"[1, 2]", "settings.json:1:1: expected an object of integer settings"},
        // A number too large for a double is the library's out-of-range error, not a parse error.
        {"{\"Level\": 1e400}", "settings.json:1:15: number overflow parsing '1e400'"},
        {"{\"Level\": \"\xE9\"}", "settings.json:1:13: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xE9\"'"},
    };
    for (const auto& c : cases) {
        TempData data;
        data.Write("settings.json", c.text);
        LogCapture log;
        EXPECT_EQ(engine::Settings::GetInt("Level", -1), -1);
        // A second read must neither warn again nor set the file aside twice: one log line serves
        // both.
        EXPECT_EQ(engine::Settings::GetInt("Level", -1), -1);
        ASSERT_EQ(log.lines.size(), 1u) << c.text;
        EXPECT_EQ(log.lines[0], "settings: " + data.path + "/" + c.reason + "; kept as " + data.path +
                                    "/settings.json.corrupt, starting with no settings");
        EXPECT_EQ(data.Read("settings.json.corrupt"), c.text) << "nothing is lost";
        EXPECT_TRUE(engine::Settings::SetInt("Level", 1));
        EXPECT_EQ(data.Read("settings.json.corrupt"), c.text);
    }
}

TEST(Settings, EveryLaterBadFileGetsACopyOfItsOwn) {
    TempData data;
    for (const char* text : {"{", "[", "1e400"}) {
        data.Write("settings.json", text);
        engine::Settings::Reload();
        LogCapture log;
        EXPECT_EQ(engine::Settings::GetInt("Level", -1), -1);
    }
    EXPECT_EQ(data.Read("settings.json.corrupt"), "{");
    // The first copy keeps the plain name; later ones are numbered from 2, so none overwrites
    // another.
    EXPECT_EQ(data.Read("settings.json.corrupt.2"), "[");
    EXPECT_EQ(data.Read("settings.json.corrupt.3"), "1e400");
}

TEST(Settings, OneBadKeyCostsOnlyItself) {
    TempData data;
    // 4294967296 is 2 to the power 32, beyond a 32-bit int. Other comes after both bad keys and
    // must still be read.
    data.Write("settings.json", "{\"Level\": 5, \"Speed\": \"fast\", \"Big\": 4294967296, \"Other\": -3}");
    LogCapture log;
    EXPECT_EQ(engine::Settings::GetInt("Level", -1), 5);
    EXPECT_EQ(engine::Settings::GetInt("Other"), -3);
    EXPECT_FALSE(engine::Settings::HasKey("Speed"));
    EXPECT_FALSE(engine::Settings::HasKey("Big"));
    // Big is reported before Speed although it comes later in the file, so the order of lines is
    // not that of the text.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "settings: " + data.path + "/settings.json:1:31: the setting Big is not an integer; ignored",
                             "settings: " + data.path + "/settings.json:1:14: the setting Speed is not an integer; ignored",
                         }));
    EXPECT_FALSE(data.Exists("settings.json.corrupt")) << "a file that reads is not set aside";
}

TEST(Resources, LoadByNameOnlyInsideTheFolder) {
    TempAssets assets;
    assets.Write("resources/Bank.json", "[1, 2]");
    assets.Write("resources/Words.json", R"({"type": "WordList", "fields": {"words": ["a", "b"]}})");
    assets.Write("resources/BadWords.json", R"({"type": "WordList", "fields": {"words": "a"}})");
    assets.Write("secret.txt", "no");
    std::string text, error;
    EXPECT_TRUE(engine::LoadText("Bank", text, error)) << error;
    EXPECT_EQ(text, "[1, 2]");
    // The third name starts inside the folder and climbs out only further on, so looking at the
    // start of a name is not enough.
    for (const char* bad : {"../secret", "/etc/passwd", "a/../../secret", "a\\b", ""}) {
        EXPECT_FALSE(engine::LoadText(bad, text, error)) << bad;
        EXPECT_EQ(error.rfind("refused resource name", 0), 0u) << error;
    }
    EXPECT_FALSE(engine::LoadText("Missing", text, error));
    EXPECT_EQ(error, "no resource Missing in " + assets.path + "/resources");

    auto words = engine::LoadAsset<WordList>("Words", error);
    ASSERT_NE(words, nullptr) << error;
    EXPECT_EQ(words->words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(words->ResourceName(), "Words");
    // Compares pointers, so an equal but separate asset would fail.
    EXPECT_EQ(engine::LoadAsset<WordList>("Words", error), words) << "one asset shared by every user";
    EXPECT_EQ(engine::LoadAsset<WordList>("BadWords", error), nullptr);
    EXPECT_EQ(error, assets.path + "/resources/BadWords.json:1:33: WordList.words: expected an array, got \"a\"");
}

TEST(SceneLoader, BrokenSceneKeepsTheCurrentOne) {
    TempAssets assets;
    // The place in this list is the build index: One is 0, Two is 1, and 2 is past the end.
    assets.Write("scenes/build.json", R"({"scenes": ["One.json", "Two.json"]})");
    assets.Write("scenes/One.json", R"({"objects": [{"name": "First"}]})");
    assets.Write("scenes/Two.json", R"({"objects": [{"name": "Second", "layer": "x"}]})");
    engine::World world;
    engine::InstallSceneLoader(world);
    EXPECT_EQ(engine::SceneCount(), 2);
    ASSERT_TRUE(world.LoadSceneNow(0));
    LogCapture log;
    EXPECT_FALSE(world.LoadSceneNow(1));
    EXPECT_FALSE(world.LoadSceneNow(2));
    EXPECT_EQ(log.lines, (std::vector<std::string>{assets.path + "/scenes/Two.json:1:33: layer: expected an integer, got \"x\"",
                                                   "no scene with build index 2 (the build has 2)"}));
    EXPECT_NE(world.Find("First"), nullptr);
    EXPECT_EQ(world.ActiveSceneIndex(), 0);

    world.LoadScene(0);
    // The reloaded scene holds a First as well, so a lookup by name could not tell old from new;
    // this reference to the old object turns false once it is gone.
    const engine::ObjectRef before = world.Find("First");
    world.Frame(1 / 60.0f);
    EXPECT_FALSE(before) << "a load at the end of the frame replaces the scene";
    EXPECT_NE(world.Find("First"), nullptr);
}

// Deep files fail with one clear line instead of overflowing the stack.
TEST(SceneLoader, DeepNestingIsRefusedWithOneLine) {
    // The leaf counts too, so n levels give n + 1 nested objects: 200 gives 201, over the limit of
    // 128, and 100 gives 101, within it.
    auto nestedObjects = [](int levels) {
        std::string text = "{\"name\": \"Leaf\"}";
        for (int i = 0; i < levels; ++i) text = "{\"children\": [" + text + "]}";
        return text;
    };
    TempAssets assets;
    assets.Write("scenes/build.json", R"({"scenes": ["Deep.json", "Deeper.json", "Nested.json", "Fine.json"]})");
    assets.Write("scenes/Deep.json", "{\"objects\": [" + nestedObjects(200) + "]}");
    assets.Write("scenes/Deeper.json", "{\"objects\": [" + std::string(20000, '[') + std::string(20000, ']') + "]}");
    // A template whose own objects sit deep, placed under more levels of the scene.
    assets.Write("templates/Tall.json", "{\"object\": " + nestedObjects(100) + "}");
    std::string placed = "{\"template\": \"Tall\"}";
    // Neither file is too deep alone: 40 wrappers plus Tall's 101 objects make 141, so the depth
    // must be carried into the template.
    for (int i = 0; i < 40; ++i) placed = "{\"children\": [" + placed + "]}";
    assets.Write("scenes/Nested.json", "{\"objects\": [" + placed + "]}");
    assets.Write("scenes/Fine.json", "{\"objects\": [" + nestedObjects(100) + "]}");
    engine::World world;
    engine::InstallSceneLoader(world);
    LogCapture log;
    EXPECT_FALSE(world.LoadSceneNow(0));
    EXPECT_FALSE(world.LoadSceneNow(1));
    EXPECT_FALSE(world.LoadSceneNow(2));
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0].rfind(assets.path + "/scenes/Deep.json:1:", 0), 0u) << log.lines[0];
    EXPECT_NE(log.lines[0].find(": objects nest deeper than 128 levels"), std::string::npos) << log.lines[0];
    // The outer object and its array are depths 1 and 2, and the first extra bracket, at column
    // 14, is depth 3. Depth 513 is therefore reached at column 14 + 510 = 524.
    EXPECT_EQ(log.lines[1], assets.path + "/scenes/Deeper.json:1:524: values nest deeper than 512 levels");
    EXPECT_EQ(log.lines[2].rfind(assets.path + "/templates/Tall.json:1:", 0), 0u) << log.lines[2];
    EXPECT_NE(log.lines[2].find(": objects nest deeper than 128 levels"), std::string::npos) << log.lines[2];
    EXPECT_TRUE(world.LoadSceneNow(3)) << "a hundred levels are fine";
    EXPECT_NE(world.Find("Leaf"), nullptr);
}

TEST(SceneLoader, EveryShippedSceneLoads) {
    TempData data;
    engine::World world;
    engine::InstallSceneLoader(world);
    ASSERT_EQ(engine::SceneCount(), 12);
    LogCapture log;
    // The loads follow one another in one world, so each after the first also has to replace the
    // scene before it.
    for (int i = 0; i < engine::SceneCount(); ++i) EXPECT_TRUE(world.LoadSceneNow(i)) << engine::ScenePath(i);
    // Only the level controller's boot lines: no load error.
    for (const std::string& line : log.lines) {
        EXPECT_TRUE(line.rfind("current level:", 0) == 0 || line.rfind("tta count : ", 0) == 0) << line;
    }
}

}  // namespace
