/*
 * Checks where a UI element's rectangle ends up, given its anchors, pivot, size, transform and
 * canvas scale, and the way back from a screen point to a local one. Tests build a small tree
 * under a canvas in a fresh world and compare with numbers worked out by hand. Three spaces occur:
 * world corners count from the canvas's lower-left corner, a local rectangle from the element's
 * own pivot, and a position in the parent from the parent's origin. Changes to size or position
 * are read back at once, with no frame between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/UiTestKit.h"

using namespace engine;
using uitest::AddRect;
using uitest::RectDef;

namespace {

void ExpectNear(const Vec2& actual, const Vec2& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

// Lower-left and upper-right corners in canvas coordinates.
void ExpectCorners(const SceneObject* object, const Vec2& lower, const Vec2& upper) {
    Vec2 corners[4];
    object->GetComponent<UIRect>()->GetWorldCorners(corners);
    // Corners start at the lower left and go by the upper left to the upper right, so 0 and 2 span
    // any rectangle that is not turned.
    ExpectNear(corners[0], lower);
    ExpectNear(corners[2], upper);
}

}  // namespace

TEST(CanvasScale, BlendsWidthAndHeightMatchInLogSpace) {
    const struct {
        Vec2 screen;
        // 0 follows the width alone and 1 the height: a 1080 x 2400 screen gives 1080 / 1080 = 1
        // or 2400 / 1920 = 1.25.
        float match;
        float scale;
    } cases[] = {
        {{1080, 1920}, 0, 1},
        {{720, 1280}, 0, 2.0f / 3},
        {{1080, 2400}, 0, 1},
        {{1080, 2400}, 1, 1.25f},
        {{1440, 2560}, 1, 4.0f / 3},
        // Twice as wide, as tall: half-way in log space is sqrt(2), not 1.5.
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
        {{1080, 1920}, 7, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CanvasScaleFactor(c.screen, REFERENCE_RESOLUTION, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    World world;
    SceneObject* canvas = uitest::MakeCanvas(world);
    // Set after the canvas was made, and the canvas follows. Its scale stays 1 because the width
    // matches, so the extra height turns into canvas units.
    UIInputOf(world).SetScreenSize({1080, 2400});
    ExpectNear(canvas->GetComponent<Canvas>()->Size(), {1080, 2400});
    ExpectNear(canvas->GetComponent<UIRect>()->Size(), {1080, 2400});
}

TEST(UIRect, AnchorsAndPivotPlaceTheRectangleInItsParent) {
    const struct {
        const char* what;
        // In order: lower anchor, upper anchor, pivot, anchored position and size delta. The size
        // delta is added to the span between the anchors, so -100 across the full canvas leaves
        // 1080 - 100 = 980.
        RectDef def;
        // For the first case the pivot lies at (540 + 10, 960 + 20) = (550, 980), and half of 100
        // x 50 on each side gives 500..600 and 955..1005.
        Vec2 lower, upper;
    } cases[] = {
        {"point anchors at the centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}}, {500, 955}, {600, 1005}},
        {"lower-left anchor and pivot", {{0, 0}, {0, 0}, {0, 0}, {30, 40}, {200, 100}}, {30, 40}, {230, 140}},
        {"pivot at the upper-right", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {100, 100}}, {440, 860}, {540, 960}},
        {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}}, {50, 100}, {1030, 1820}},
        {"stretched along the top edge", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 80}}, {20, 1830}, {1060, 1910}},
        {"stretched, pivot off centre, moved", {{0, 0}, {1, 0.5f}, {0, 0}, {5, 5}, {0, 0}}, {5, 5}, {1085, 965}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        SceneObject* element = AddRect(world, "Element", uitest::MakeCanvas(world), c.def);
        ExpectCorners(element, c.lower, c.upper);
        // Counted from the pivot: 100 x 50 with a centred pivot starts at (-50, -25), and with the
        // pivot at the upper right a 100 x 100 one starts at (-100, -100).
        const RectF local = element->GetComponent<UIRect>()->LocalRect();
        ExpectNear(local.size, c.upper - c.lower);
        ExpectNear(local.min, -local.size * c.def.pivot);
        // The canvas object's space has its origin at the canvas centre.
        ExpectNear(element->GetComponent<UIRect>()->RectInParent().min, c.lower - Vec2(540, 960));
    }
}

TEST(UIRect, StretchedChildrenFollowTheirParentsSize) {
    World world;
    SceneObject* panel = AddRect(world, "Panel", uitest::MakeCanvas(world), uitest::At({0, 0}, {400, 300}, false));
    SceneObject* fill = AddRect(world, "Fill", panel, uitest::Stretch({-20, -20}));
    auto* panelRect = panel->GetComponent<UIRect>();
    auto* fillRect = fill->GetComponent<UIRect>();
    ExpectNear(fillRect->Size(), {380, 280});
    panelRect->SetWidth(600);
    ExpectNear(fillRect->Size(), {580, 280});
    // The panel now spans x 240..840 and y 810..1110, and the fill keeps 10 free on every side.
    ExpectCorners(fill, {250, 820}, {830, 1100});
}

TEST(UIRect, SetWidthAndHeightKeepTheOtherSideWhateverTheAnchors) {
    const struct {
        const char* what;
        RectDef def;
        // Expected size delta at width 300, which is 300 less the span between the anchors: 300 -
        // 0, 300 - 400 = -100 and 300 - 200 = 100.
        float sizeDeltaX;
    } cases[] = {
        {"point anchors", uitest::At({0, 0}, {50, 70}, false), 300},
        {"stretched across a 400 wide parent", uitest::Stretch({-10, -30}), -100},
        {"half stretched", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, -30}}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        SceneObject* parent = AddRect(world, "Parent", uitest::MakeCanvas(world), uitest::At({0, 0}, {400, 100}, false));
        auto* rect = AddRect(world, "Child", parent, c.def)->GetComponent<UIRect>();
        // 70 in each case, either given outright or as the parent's 100 less 30.
        const float height = rect->Height();
        rect->SetWidth(300);
        EXPECT_FLOAT_EQ(rect->Width(), 300);
        EXPECT_FLOAT_EQ(rect->Height(), height);
        EXPECT_FLOAT_EQ(rect->sizeDelta.x, c.sizeDeltaX);
        rect->SetHeight(40);
        EXPECT_FLOAT_EQ(rect->Height(), 40);
        EXPECT_FLOAT_EQ(rect->Width(), 300);
    }
    // The canvas object's rectangle is the canvas.
    World world;
    auto* canvasRect = uitest::MakeCanvas(world)->GetComponent<UIRect>();
    // Has no effect, as this size comes from the screen and the canvas scale.
    canvasRect->SetWidth(10);
    EXPECT_FLOAT_EQ(canvasRect->Width(), 1080);
}

// Panels slide by tweening their transform and pop by scaling it, while the
// layout keeps tweening anchored positions: both must show.
TEST(UIRect, TransformMovesAndScalesOnTopOfTheLayout) {
    World world;
    SceneObject* panel = AddRect(world, "Panel", uitest::MakeCanvas(world), uitest::At({0, 0}, {400, 400}, false));
    SceneObject* fill = AddRect(world, "Fill", panel, uitest::Stretch());
    SceneObject* corner = AddRect(world, "Corner", panel, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}});
    // Added to the place the layout gives: the panel's centre goes from x 540 to 640. Half scale
    // about that centre then leaves 200 of the 400 units, 540..740. The depth of 7 does not show
    // in the corners.
    panel->transform.SetLocalPosition({100, 0, 7});
    panel->transform.SetLocalScale({0.5f, 0.5f, 1});
    ExpectCorners(fill, {540, 860}, {740, 1060});
    ExpectCorners(corner, {715, 1035}, {740, 1060});
    // Moves the layout part only; the 100 sideways from the transform has to survive, so just y
    // changes, by 50.
    panel->GetComponent<UIRect>()->anchoredPosition = {0, 50};
    ExpectCorners(fill, {540, 910}, {740, 1110});
    // The layout size is unscaled: scale is a look, not a size.
    EXPECT_FLOAT_EQ(fill->GetComponent<UIRect>()->Width(), 400);

    panel->transform.SetLocalEulerAngles({0, 0, 90});
    panel->transform.SetLocalScale({1, 1, 1});
    Vec2 corners[4];
    // Unturned, the panel's upper-right corner lies (200, 200) from its pivot; a quarter turn
    // makes that (-200, 200), hence (440, 1210).
    corner->GetComponent<UIRect>()->GetWorldCorners(corners);
    // Turned a quarter to the left about the panel's pivot at (640, 1010).
    ExpectNear(corners[2], {440, 1210});
}

TEST(UIRect, ScreenPointToLocalPointFollowsCanvasScaling) {
    const struct {
        Vec2 screen;
        float match;
        // Where the element's pivot lands on that screen, in pixels.
        Vec2 pivotOnScreen;
        // Pixels per canvas unit. Offsets below are in canvas units and are multiplied by it
        // before they are added to a pixel position.
        float scale;
    } cases[] = {
        {{1080, 1920}, 0, {640, 960}, 1},
        {{720, 1280}, 0, {640 * 2.0f / 3, 640}, 2.0f / 3},
        {{1080, 2400}, 0, {640, 1200}, 1},
        {{1440, 2560}, 1, {640 * 4.0f / 3, 1280}, 4.0f / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        World world;
        UIInputOf(world).SetScreenSize(c.screen);
        SceneObject* canvas = uitest::MakeCanvas(world);
        canvas->GetComponent<Canvas>()->matchWidthOrHeight = c.match;
        // The pivot lies 100 right of the canvas centre, at x 640 in canvas units on all these
        // screens, and at half the screen's height.
        auto* rect = AddRect(world, "Element", canvas, uitest::At({100, 0}, {200, 200}))->GetComponent<UIRect>();
        Vec2 local;
        ASSERT_TRUE(rect->ScreenPointToLocalPoint(c.pivotOnScreen, local));
        ExpectNear(local, {0, 0});
        ASSERT_TRUE(rect->ScreenPointToLocalPoint(c.pivotOnScreen + Vec2(30, -60) * c.scale, local));
        ExpectNear(local, {30, -60});
        // The element reaches 100 units from its pivot, so 99 is inside and 101 outside. This is
        // checked before the scaling below doubles its reach.
        EXPECT_TRUE(rect->ContainsScreenPoint(c.pivotOnScreen + Vec2(99, 99) * c.scale));
        EXPECT_FALSE(rect->ContainsScreenPoint(c.pivotOnScreen + Vec2(101, 0) * c.scale));
        // A scaled element's own units shrink with it.
        rect->GetTransform().SetLocalScale({2, 2, 1});
        // The pixel that gave (30, -60) before now gives half of that, since one local unit covers
        // twice as many pixels.
        ASSERT_TRUE(rect->ScreenPointToLocalPoint(c.pivotOnScreen + Vec2(30, -60) * c.scale, local));
        ExpectNear(local, {15, -30});
    }
}

TEST(UIRect, NoLocalPointOffCanvasOrScaledToNothing) {
    World world;
    // Without a parent there is no canvas to convert through.
    auto* loose = AddRect(world, "Loose", nullptr, RectDef{})->GetComponent<UIRect>();
    auto* flat = AddRect(world, "Flat", uitest::MakeCanvas(world), RectDef{})->GetComponent<UIRect>();
    // One axis at zero is enough: screen x then no longer tells which local x was meant.
    flat->GetTransform().SetLocalScale({0, 1, 1});
    // A value no conversion here would give, to show that a failed call leaves the output
    // untouched.
    Vec2 local{7, 7};
    EXPECT_FALSE(loose->ScreenPointToLocalPoint({540, 960}, local));
    EXPECT_FALSE(flat->ScreenPointToLocalPoint({540, 960}, local));
    EXPECT_FALSE(flat->ContainsScreenPoint({540, 960}));
    EXPECT_EQ(local, Vec2(7, 7));
}

// Code that places an element by a local position, as it would a plain
// object, moves its anchored position instead, whatever the anchors.
TEST(UIRect, SetLocalPositionPutsThePivotThereThroughTheAnchoredPosition) {
    World world;
    SceneObject* frame = AddRect(world, "Frame", uitest::MakeCanvas(world), uitest::At({0, 0}, {400, 90}, false));
    SceneObject* content = AddRect(world, "Content", frame, {{0, 0.5f}, {0, 0.5f}, {0, 1}, {30, 0}, {600, 80}});
    auto* rect = content->GetComponent<UIRect>();
    // An offset left on the transform beforehand. It must be cleared, or the pivot would end up 5
    // off in x and y.
    content->transform.SetLocalPosition({5, 5, 0});
    rect->SetLocalPosition({0, 50, 3});
    // Only the depth stays on the transform; x and y have moved to the anchored position.
    EXPECT_EQ(content->transform.LocalPosition(), Vec3(0, 0, 3));
    // The anchor is the middle of the frame's left edge, 200 left of its centre, so x 0 in the
    // frame is 200 from the anchor.
    ExpectNear(rect->anchoredPosition, {200, 50});
    // The pivot (the upper-left corner) sits 50 above the frame's own origin, its centre.
    Vec2 corners[4];
    rect->GetWorldCorners(corners);
    ExpectNear(corners[1], {540, 1010});
}
