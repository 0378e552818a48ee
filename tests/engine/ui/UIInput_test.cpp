/*
 * Feeds pointer samples into a world's UIInput and checks which element is hit and which handlers
 * hear of it, in what order. The fixture makes a canvas and tests put boxes on it. Raycast answers
 * at once from the present layout, but pointer samples take effect in the next world frame, so a
 * frame has to run before the log or a button's state is read. Recorders write "name:event" lines
 * to a log shared by all objects of a test, which makes the order between objects visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;
using uitest::AddRect;
using uitest::At;
using Log = std::vector<std::string>;

namespace {

constexpr float DT = 1 / 60.f;

class UIInput_test : public ::testing::Test {
protected:
    UIInput_test() : input(UIInputOf(world)) { canvas = uitest::MakeCanvas(world); }

    // Lies on the canvas unless a parent is given. Position is the offset from the parent's
    // centre: -300 on the canvas centres the box at x 540 - 300 = 240.
    SceneObject* Box(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        return AddRect(world, name, parent ? parent : canvas, At(position, size));
    }
    std::string HitName(Vec2 screen) {
        SceneObject* hit = input.Raycast(screen);
        return hit ? hit->name : "nothing";
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Frame(DT);
    }

    // Has to stay declared before input: members are initialised in this order, and the
    // constructor binds input to this world.
    World world;
    UIInput& input;
    SceneObject* canvas;
};

// Deactivates its object when pressed.
class Vanisher : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    int ups = 0;
    int clicks = 0;
    // Runs in the middle of a press, so the release finds its target already inactive.
    void OnPointerDown(const PointerEvent&) override { GameObject().SetActive(false); }
    void OnPointerUp(const PointerEvent&) override { ++ups; }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

}  // namespace

// Canvas 1080 x 1920, screen pixels = canvas units; the centre is (540, 960).
TEST_F(UIInput_test, HitsTheLastDrawnTargetThatTakesThePointer) {
    // Covers the whole canvas beneath everything else, so a pointer that is let through reports
    // "Back" and not "nothing".
    AddRect(world, "Back", canvas, uitest::Stretch())->AddComponent<UIImage>();
    SceneObject* a = Box("A", {0, 0}, {400, 400});                  // x 340..740
    Box("Child", {0, 0}, {100, 100}, a);                            // x 490..590
    Box("B", {300, 0}, {400, 400});                                 // x 640..1040
    Box("Ghost", {0, 640}, {200, 200})->SetActive(false);           // y 1500..1700
    SceneObject* glass = AddRect(world, "Glass", canvas, uitest::Stretch());
    // The group's setting holds for its children too: Pane's own image still takes the pointer,
    // yet a hit on it falls through.
    glass->AddComponent<AlphaGroup>()->blocksRaycasts = false;
    Box("Pane", {0, -560}, {200, 200}, glass);                      // y 300..500
    Box("Caption", {0, 440}, {200, 100})->GetComponent<UIImage>()->raycastTarget = false;
    SceneObject* disabled = Box("Disabled", {-400, 0}, {100, 100});  // x 90..190
    disabled->GetComponent<UIImage>()->SetEnabled(false);
    // The last point is the lower-left corner of A exactly: 540 - 200 and 960 - 200.
    const struct {
        Vec2 point;
        const char* hit;
    } cases[] = {
        {{540, 960}, "Child"},    // a child draws over its parent
        {{400, 960}, "A"},
        {{700, 960}, "B"},        // a later sibling draws over an earlier one
        {{1000, 1100}, "B"},
        {{540, 1600}, "Back"},    // inactive objects are not there
        {{540, 400}, "Back"},     // a group that does not block lets the pointer through
        {{540, 1400}, "Back"},    // not a raycast target
        {{140, 960}, "Back"},     // disabled image
        {{340, 760}, "A"},        // edges count as inside
    };
    for (const auto& c : cases) EXPECT_EQ(HitName(c.point), c.hit) << c.point.x << ", " << c.point.y;

    // A panel scaled to nothing (a tip bar scaled out) cannot be hit, nor can its children.
    a->transform.SetLocalScale({0, 0, 0});
    EXPECT_EQ(HitName({540, 960}), "Back");
    // Beyond the 1080 wide canvas not even Back can be hit.
    EXPECT_EQ(HitName({4000, 960}), "nothing");
}

TEST_F(UIInput_test, CanvasesStackBySortingOrderThenSceneOrder) {
    Box("Low", {0, 0}, {200, 200});
    SceneObject* second = uitest::MakeCanvas(world, "Second");
    AddRect(world, "High", second, At({0, 0}, {200, 200}));
    EXPECT_EQ(HitName({540, 960}), "High");
    // With equal orders the canvas made later is on top. Raising the first one counts from the
    // next Raycast, without a frame between.
    canvas->GetComponent<Canvas>()->sortingOrder = 1;
    EXPECT_EQ(HitName({540, 960}), "Low");
}

TEST_F(UIInput_test, ScrollViewClipsHitsToItsViewport) {
    SceneObject* view = Box("View", {0, 0}, {400, 100});
    view->GetComponent<UIImage>()->raycastTarget = false;
    ScrollView* scroll = view->AddComponent<ScrollView>();
    Box("Far", {400, 0}, {200, 100}, view);  // x 840..1040, outside the viewport 340..740
    EXPECT_EQ(HitName({900, 960}), "nothing");
    // The same point lies inside Far all along; only the clip kept it from being hit.
    scroll->clipContent = false;
    EXPECT_EQ(HitName({900, 960}), "Far");
}

TEST_F(UIInput_test, ClickNeedsPressAndReleaseOnTheSameHandler) {
    Log log;
    SceneObject* left = Box("Left", {-300, 0}, {300, 300});
    SceneObject* right = Box("Right", {300, 0}, {300, 300});
    Box("Icon", {0, 0}, {100, 100}, left);
    Box("Plain", {0, 600}, {300, 300});
    // With false the recorder leaves out enter and exit, so the lists below hold presses, releases
    // and clicks only.
    uitest::Record(left, log, false);
    uitest::Record(right, log, false);
    // Both l and icon fall on Icon, which has no handler of its own, so Left gets these presses
    // through its child.
    const Vec2 l{240, 960}, r{840, 960}, icon{240, 990}, plain{540, 1560};
    const struct {
        const char* what;
        std::vector<Vec2> path;  // press, moves, release
        Log expected;
    } cases[] = {
        {"same handler", {l, l}, {"Left:down", "Left:up", "Left:click"}},
        {"released elsewhere", {l, r}, {"Left:down", "Left:up"}},
        {"out and back", {l, r, l}, {"Left:down", "Left:up", "Left:click"}},
        {"pressed on nothing", {plain, l}, {}},
        {"child without handler bubbles up", {icon, l}, {"Left:down", "Left:up", "Left:click"}},
    };
    for (const auto& c : cases) {
        log.clear();
        input.PointerDown(c.path.front());
        Frames();
        // Only points between the first and the last are moves: {l, r, l} has one, a pair has
        // none, and there the release itself carries the pointer to its new place.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) {
            input.PointerMove(c.path[i]);
            Frames();
        }
        input.PointerUp(c.path.back());
        Frames();
        EXPECT_EQ(log, c.expected) << c.what;
        EXPECT_FALSE(input.IsPointerDown());
    }
}

TEST_F(UIInput_test, QuickPressesOnTheSameSpotCountUp) {
    Log log;
    // 400 wide, x 40..440, so that two taps 160 units apart can both land on it.
    uitest::Recorder* left = uitest::Record(Box("Left", {-300, 0}, {400, 300}), log);
    uitest::Recorder* right = uitest::Record(Box("Right", {300, 0}, {300, 300}), log);
    const struct {
        int framesBefore;  // 1/60 s each
        Vec2 point;
        uitest::Recorder* on;
        int count;
    } taps[] = {
        {0, {240, 960}, left, 1},  {6, {240, 960}, left, 2},   {6, {250, 970}, left, 3},
        {30, {240, 960}, left, 1},  // over 0.3 s later
        {6, {840, 960}, right, 1},  // another object
        {6, {240, 960}, left, 1},  {6, {400, 960}, left, 1},   // 160 units away on the same button
    };
    for (const auto& tap : taps) {
        // The frame after each tap counts as well: 6 here makes 7/60, about 0.12 s between two
        // taps, and 30 makes 31/60, over half a second.
        Frames(tap.framesBefore);
        // Emptied so that one tap must leave exactly one entry, whatever the recorder heard
        // before.
        tap.on->clickCounts.clear();
        input.Tap(tap.point);
        Frames();
        ASSERT_EQ(tap.on->clickCounts.size(), 1u);
        EXPECT_EQ(tap.on->clickCounts[0], tap.count) << "tap at frame " << world.GetTime().frameCount;
    }
}

TEST_F(UIInput_test, EnterAndExitSkipTheAncestorsBothTargetsShare) {
    Log log;
    SceneObject* a = Box("A", {0, 0}, {400, 400});
    uitest::Record(a, log);
    uitest::Record(Box("Child", {0, 0}, {100, 100}, a), log);
    uitest::Record(Box("B", {400, 0}, {300, 300}), log);

    // Touch: the finger enters on its press and leaves after its release.
    input.Tap({540, 960});
    Frames();
    EXPECT_EQ(log, (Log{"Child:enter", "A:enter", "Child:down", "Child:up", "Child:click", "Child:exit", "A:exit"}));
    input.PointerMove({900, 960});
    Frames();
    EXPECT_EQ(log.size(), 7u) << "a finger in the air is not tracked";

    log.clear();
    // Without touch mode the pointer is followed with no button down, so moves alone cause enter
    // and exit.
    input.SetTouchMode(false);
    const std::vector<Vec2> moves = {{400, 960}, {540, 960}, {400, 960}, {900, 960}, {5, 5}};
    // All five moves go into one frame, and each still has its effect. From A to Child, A gets no
    // exit, because it is an ancestor of the new target.
    for (const Vec2& p : moves) input.PointerMove(p);
    Frames();
    EXPECT_EQ(log, (Log{"A:enter", "Child:enter", "Child:exit", "A:exit", "B:enter", "B:exit"}));
}

TEST_F(UIInput_test, DragInAScrollViewTakesThePressFromAButtonInside) {
    SceneObject* view = Box("View", {0, 0}, {400, 100});
    // Anchors and pivot sit on the view's left edge, so the anchored x is the scroll offset
    // itself: 0 at rest, -150 after the drag below.
    SceneObject* content = AddRect(world, "Content", view, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1000, 100}});
    view->AddComponent<ScrollView>()->content = content->GetComponent<UIRect>();
    SceneObject* tip = Box("Tip", {-300, 0}, {150, 80}, content);  // content x 340..1340, the tip at 540
    int clicks = 0;
    tip->AddComponent<Button>()->AddListener([&] { ++clicks; });
    auto* contentRect = content->GetComponent<UIRect>();
    const Vec2 start = uitest::CenterOf(tip);

    // Jitter below the drag threshold still clicks and scrolls nothing.
    input.PointerDown(start);
    // Press, move and release share one frame here and still make a click.
    input.PointerMove(start + Vec2(DRAG_THRESHOLD - 1, 0));
    input.PointerUp(start + Vec2(DRAG_THRESHOLD - 1, 0));
    Frames();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.x, 0);

    input.PointerDown(start);
    // A frame of its own for the press, or the button could not be seen pressed before the drag
    // takes over.
    Frames();
    EXPECT_TRUE(tip->GetComponent<Button>()->IsPressed());
    // Content and view are both 100 high, so the 40 upwards must not show, while the 150 sideways
    // is followed in full.
    input.PointerMove(start + Vec2(-150, 40));
    Frames();
    EXPECT_FALSE(tip->GetComponent<Button>()->IsPressed()) << "the drag released the button";
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.x, -150);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 0);
    // The tip has moved with the content, so its centre is worked out afresh to release right over
    // it.
    input.PointerUp(uitest::CenterOf(tip));
    Frames();
    EXPECT_EQ(clicks, 1) << "a drag is not a click, even released over the button";
}

TEST_F(UIInput_test, HandlersMayDeactivateTheirObjectMidPress) {
    auto* vanisher = Box("Vanisher", {0, 0}, {200, 200})->AddComponent<Vanisher>();
    // Gives press and release before the frame runs, so both are handled in the same step, with
    // the deactivation between them.
    input.Tap({540, 960});
    Frames();
    EXPECT_FALSE(vanisher->GameObject().ActiveSelf());
    EXPECT_EQ(vanisher->ups, 0);
    EXPECT_EQ(vanisher->clicks, 0);
    // The pointer counts as released although no handler was told.
    EXPECT_FALSE(input.IsPointerDown());
}

TEST_F(UIInput_test, SamplesWaitForTheNextInputStep) {
    Log log;
    uitest::Record(Box("Key", {0, 0}, {200, 200}), log, false);
    const ScriptHandler* tapOn = InputScript::Find("tap-on");
    const ScriptHandler* down = InputScript::Find("pointer-down");
    // Both pointers are followed below, so a name that is not found has to end the test here.
    ASSERT_TRUE(tapOn && down);
    // A handler answers with an empty string on success and with the message otherwise.
    EXPECT_EQ((*tapOn)(world, {"Key"}), "");
    EXPECT_EQ((*tapOn)(world, {"Nobody"}), "tap-on: no object named Nobody");
    EXPECT_EQ((*down)(world, {"12"}), "pointer-down needs X Y [POINTER] in screen pixels");
    // The first id is one above the largest allowed; the others are too large, negative or not
    // whole.
    for (const char* id : {"2147483648", "1e30", "-1", "1.5"}) {
        EXPECT_EQ((*down)(world, {"12", "12", id}), "pointer-down: the pointer id must be a whole number from 0 to 2147483647")
            << id;
    }
    // The press and release of the one good tap; the refused commands added nothing.
    EXPECT_EQ(input.PendingSamples(), 2u);
    EXPECT_TRUE(log.empty());
    Frames();
    EXPECT_EQ(log, (Log{"Key:down", "Key:up", "Key:click"}));
    EXPECT_EQ(input.PendingSamples(), 0u);
}
