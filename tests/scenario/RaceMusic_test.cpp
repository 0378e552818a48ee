// The race music as a player hears it over several levels: one copy at most
// in every frame, through a restart and a next level, and silence once a
// result page is in.
#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "AutoPlayer.h"
#include "audio/AudioManager.h"
#include "engine/scene/Resources.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UIGame.h"
#include "ui/UIPage.h"

namespace {

struct Listening : LevelFixture {
    ~Listening() { StopBot(); }

    // Copies of the race music playing (the menu's music may cross-fade with it).
    static int MusicPlaying() {
        static const std::shared_ptr<AudioData> race = [] {
            std::string unused;
            return engine::LoadAsset<AudioData>("Audio/RaceMusic", unused);
        }();
        const AudioManager* audio = AudioManager::Existing();
        return audio && race ? audio->PlayingUnitsOf(*race) : 0;
    }
    // Frames for `seconds`, or until `until` holds; the peak heard is kept.
    void Listen(float seconds, const std::function<bool()>& until = {}) {
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME); ++frame) {
            Frames(1);
            peak = std::max(peak, MusicPlaying());
            if (until && until()) return;
        }
    }
    // A fresh bot for the level now loaded: it presses start and answers.
    void StartBot() {
        StopBot();
        bot = std::make_unique<AutoPlayer>(world, 1.0f, 7);
        world.AddSystem(engine::FramePhase::Input, bot.get());
    }
    void StopBot() {
        if (bot) world.RemoveSystem(bot.get());
        bot.reset();
    }
    static bool EndPageIn() {
        const UIGame* pages = UIGame::instance.Get();
        return pages && (pages->pageFailed->State() || pages->pageSucceeded->State());
    }

    std::unique_ptr<AutoPlayer> bot;
    int peak = 0;
};

TEST(RaceMusic, OneCopyAtMostThroughARestartAndANextLevel) {
    Listening level;
    level.StartBot();
    level.Listen(4);
    EXPECT_EQ(Listening::MusicPlaying(), 1) << "the race music plays";

    // Restarted in the middle of the race: the old copy goes as the new one comes.
    level.Game().ReStartGame();
    level.StartBot();
    level.Listen(3);
    EXPECT_EQ(Listening::MusicPlaying(), 1);

    level.Game().NextGame();
    level.StartBot();
    level.Listen(20 * 60, Listening::EndPageIn);
    ASSERT_TRUE(Listening::EndPageIn());
    level.Listen(1.2f);
    EXPECT_EQ(Listening::MusicPlaying(), 0) << "faded out once a result page is in";

    // Left for the menu of the next level; nothing plays until its start.
    level.StopBot();
    level.Game().NextGame();
    level.Listen(1.2f);
    EXPECT_EQ(Listening::MusicPlaying(), 0);
    EXPECT_LE(level.peak, 1) << "never two copies in one frame";
    EXPECT_EQ(level.peak, 1);
}

TEST(RaceMusic, LeavingTheRaceFadesTheMusicOut) {
    Listening level;
    level.StartBot();
    level.Listen(4);
    ASSERT_EQ(Listening::MusicPlaying(), 1);
    level.StopBot();
    // Home: the level reloads onto its menu, so no new race music starts.
    level.Game().GoHome();
    level.Listen(0.5f);
    EXPECT_EQ(Listening::MusicPlaying(), 1) << "fading, not cut";
    level.Listen(0.7f);
    EXPECT_EQ(Listening::MusicPlaying(), 0);
}

}  // namespace
