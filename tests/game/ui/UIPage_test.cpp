/*
 * Checks how UIPage comes in and goes out, first on a bare page in an otherwise empty world and
 * then through the music of the shipped pages. In and Out only start a timed sequence that later
 * frames complete, while SetState takes effect at once, so most checks step the world between a
 * request and its result. PageFixture counts the onIn and onOut events, which shows both that a
 * step ran and how many times.
 */
#include <string>

#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UIGame.h"
#include "ui/UIPage.h"

namespace {

constexpr float FRAME = 1 / 60.0f;

struct PageFixture {
    // The listeners capture this, so a fixture must stay where it was built and not be copied.
    PageFixture() {
        object = world.CreateObject("Page");
        page = object->AddComponent<UIPage>();
        page->onIn.AddListener([this] { ++ins; });
        page->onOut.AddListener([this] { ++outs; });
    }
    void Seconds(float s) {
        // Rounds to the nearest whole frame, 15 for 0.25 s; plain truncation could lose a frame,
        // because 1/60 has no exact float value.
        for (int i = 0; i < static_cast<int>(s / FRAME + 0.5f); ++i) world.Frame(FRAME);
    }
    engine::World world;
    engine::SceneObject* object = nullptr;
    UIPage* page = nullptr;
    int ins = 0;
    int outs = 0;
};

TEST(UIPage, DelaysAndTheLatestRequestWins) {
    PageFixture f;
    f.page->delayIn = 0.5f;
    f.page->delayOut = 0.2f;
    f.world.Frame(FRAME);
    f.page->In();
    f.Seconds(0.25f);
    EXPECT_FALSE(f.page->State());
    // Half of the 0.5 s delay has passed. The following second covers both the rest of it and the
    // 0.2 s out delay, so an in step that was still pending would show in the count.
    f.page->Out();
    f.Seconds(1);
    EXPECT_EQ(f.ins, 0) << "an out while coming in cancels the in step";
    EXPECT_EQ(f.outs, 1);

    f.page->delayIn = 0;
    f.page->In();
    EXPECT_FALSE(f.page->State()) << "a delay of 0 still waits for the next frame";
    f.world.Frame(FRAME);
    EXPECT_TRUE(f.page->State());
    f.page->In();
    f.world.Frame(FRAME);
    EXPECT_EQ(f.ins, 2) << "an in on a page already in runs its step again";
}

TEST(UIPage, DeactivationAfterOutAndItsCancel) {
    PageFixture f;
    f.page->disactiveWhenOut = true;
    f.page->delayDisactive = 1;
    f.page->activeWhenIn = true;
    f.world.Frame(FRAME);
    f.page->Out();
    f.Seconds(0.5f);
    EXPECT_EQ(f.outs, 1) << "onOut fires without waiting for the deactivation";
    EXPECT_TRUE(f.object->ActiveSelf());
    // About half of the 1 s deactivation delay is left, and the 2 s wait runs well past it.
    f.page->In();
    f.Seconds(2);
    EXPECT_TRUE(f.object->ActiveSelf()) << "an in cancels the pending deactivation";
    f.page->Out();
    f.Seconds(1.5f);
    EXPECT_FALSE(f.object->ActiveSelf());
    f.page->In();
    // Checked without a frame in between: the object is activated within the In call itself, which
    // it must be for the timed sequence to run.
    EXPECT_TRUE(f.object->ActiveSelf()) << "activeWhenIn switches the page on first";
}

TEST(UIPage, InactivePageStaysOutAndStateSetterIsImmediate) {
    PageFixture f;
    f.world.Frame(FRAME);
    f.object->SetActive(false);
    f.page->In();
    f.Seconds(0.5f);
    EXPECT_EQ(f.ins, 0) << "a timed sequence cannot run on an inactive object";
    EXPECT_FALSE(f.page->State());

    f.object->SetActive(true);
    // With a delay of 1 s, a state that is true straight away cannot have come from the timed
    // sequence.
    f.page->delayIn = 1;
    f.page->SetState(true);
    EXPECT_TRUE(f.page->State()) << "the setter stores at once";
    f.page->SetState(false);
    EXPECT_FALSE(f.page->State());
}

TEST(UIPage, TriggerInOnStartFiresWithoutComingIn) {
    engine::World world;
    engine::SceneObject* object = world.CreateObject("Page");
    UIPage* page = object->AddComponent<UIPage>();
    // Set before the first frame, which is when the start trigger fires.
    page->triggerInOnStart = true;
    int ins = 0;
    page->onIn.AddListener([&] { ++ins; });
    world.Frame(FRAME);
    EXPECT_EQ(ins, 1);
    EXPECT_FALSE(page->State());
}

// Units playing the shipped sound `name` now.
int Playing(const std::string& name) {
    std::string error;
    const std::shared_ptr<AudioData> sound = engine::LoadAsset<AudioData>(name, error);
    EXPECT_TRUE(sound) << error;
    // A sound that did not load has been reported already and counts as 0.
    return sound ? AudioManager::Instance()->PlayingUnitsOf(*sound) : 0;
}

// The menu has its music; starting the race crossfades it into the race
// music, which a page coming in again does not start twice, and a result
// page's jingle takes over from it.
TEST(UIPage, EachMusicPlaysOnceWhileItsPageIsIn) {
    LevelFixture level;
    level.UseBank({{"a pet", {"cat"}}});
    level.Frames(1);
    level.Seconds(0.5f);
    EXPECT_EQ(Playing("Audio/MenuMusic"), 1) << "the menu plays music";
    EXPECT_EQ(Playing("Audio/RaceMusic"), 0);
    level.Tap("StartButton");
    // 0.3 s into the crossfade both pieces count as playing; 1.5 s later the menu music has
    // finished fading.
    level.Seconds(0.3f);
    EXPECT_EQ(Playing("Audio/RaceMusic"), 1);
    EXPECT_EQ(Playing("Audio/MenuMusic"), 1) << "still fading out";
    level.Seconds(1.5f);
    EXPECT_EQ(Playing("Audio/MenuMusic"), 0);

    UIPage* game = UIGame::instance->pageGame.Get();
    // The page is already in, so this runs its in step again; a second unit of the race music
    // would raise the count to 2.
    game->In();
    level.Seconds(0.5f);
    EXPECT_EQ(Playing("Audio/RaceMusic"), 1) << "a page that comes in again keeps its music";

    // Nothing here calls Out on the game page; bringing in the result page is enough to send it
    // and its music away.
    UIGame::instance->pageSucceeded->In();
    level.Seconds(0.3f);
    EXPECT_EQ(Playing("Audio/Win"), 1);
    level.Seconds(1);
    EXPECT_EQ(Playing("Audio/RaceMusic"), 0) << "the game page went out with its music";
}

}  // namespace
