/*
 * Runs the tween shortcuts for UI components on one element and checks where they end, when they
 * stop and what they leave untouched. The fixture gives the element a rectangle, an image, a text
 * and an alpha group, and Frames moves time on in fixed steps, which is what advances the tweens.
 * A shortcut returns a handle that a test may drop, since the tween runs on without it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/tweening/Tweening.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

namespace {

// An eighth of a second is exact in binary, so eight frames add up to exactly 1, the length of the
// timed tweens, and four to exactly half.
constexpr float DT = 0.125f;

class UITweens_test : public ::testing::Test {
public:
    UITweens_test() {
        object = uitest::AddRect(world, "Element", uitest::MakeCanvas(world), uitest::At({10, 20}, {100, 50}));
        rect = object->GetComponent<UIRect>();
        image = object->GetComponent<UIImage>();
        text = object->AddComponent<UIText>();
        group = object->AddComponent<AlphaGroup>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(DT);
    }

    // Declared first, so it is ready when the constructor fills the pointers below. They point
    // into this world and hold only as long as it does.
    World world;
    SceneObject* object;
    UIRect* rect;
    UIImage* image;
    UIText* text;
    AlphaGroup* group;
};

}  // namespace

TEST_F(UITweens_test, ShortcutsReachTheirEndsAndLeaveTheRestAlone) {
    const Color red{1, 0, 0, 1};
    const struct {
        const char* what;
        std::function<Tween(UITweens_test&)> start;
        std::function<void(UITweens_test&)> check;
    } cases[] = {
        {"anchored position", [](UITweens_test& t) { return TweenAnchorPos(*t.rect, {-30, 40}, 1); },
         [](UITweens_test& t) { EXPECT_EQ(t.rect->anchoredPosition, Vec2(-30, 40)); }},
        {"anchored x", [](UITweens_test& t) { return TweenAnchorPosX(*t.rect, 5, 1); },
         [](UITweens_test& t) { EXPECT_EQ(t.rect->anchoredPosition, Vec2(5, 20)); }},
        {"anchored y", [](UITweens_test& t) { return TweenAnchorPosY(*t.rect, 50, 1); },
         [](UITweens_test& t) { EXPECT_EQ(t.rect->anchoredPosition, Vec2(10, 50)); }},
        {"size", [](UITweens_test& t) { return TweenSizeDelta(*t.rect, {300, 60}, 1); },
         [](UITweens_test& t) { EXPECT_EQ(t.rect->sizeDelta, Vec2(300, 60)); }},
        {"image colour", [&](UITweens_test& t) { return TweenImageColor(*t.image, red, 1); },
         [&](UITweens_test& t) { EXPECT_EQ(t.image->color, red); }},
        {"image fade", [](UITweens_test& t) { return TweenImageFade(*t.image, 0.25f, 1); },
         [](UITweens_test& t) { EXPECT_EQ(t.image->color, Color(1, 1, 1, 0.25f)); }},
        {"text colour", [&](UITweens_test& t) { return TweenTextColor(*t.text, red, 1); },
         [&](UITweens_test& t) { EXPECT_EQ(t.text->color, red); }},
        {"text fade", [](UITweens_test& t) { return TweenTextFade(*t.text, 0, 1); },
         [](UITweens_test& t) { EXPECT_EQ(t.text->color, Color(0, 0, 0, 0)); }},
        {"group alpha", [](UITweens_test& t) { return TweenGroupAlpha(*t.group, 0.5f, 1); },
         [](UITweens_test& t) { EXPECT_FLOAT_EQ(t.group->alpha, 0.5f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one element, so its values are put back each time: the anchored x case
        // expects (5, 20), which needs y at 20 again.
        rect->anchoredPosition = {10, 20};
        rect->sizeDelta = {100, 50};
        image->color = Color::White();
        text->color = Color::Black();
        group->alpha = 1;
        Tween tween = c.start(*this);
        Frames(4);
        EXPECT_TRUE(tween.IsActive()) << "half-way";
        Frames(4);
        EXPECT_FALSE(tween.IsActive());
        c.check(*this);
        // Each shortcut targets the component's object.
        c.start(*this);
        // The finished tween must not be counted, so only the one just started is found, under the
        // object rather than the component. Killing it also keeps it out of the next case.
        EXPECT_EQ(Tweens().KillTweensOf(object), 1);
    }
}

// The tip bar jumps its content with a zero-length tween: it lands at the next tween update.
TEST_F(UITweens_test, ZeroDurationLandsAtTheNextUpdate) {
    TweenAnchorPosY(*rect, 50, 0);
    EXPECT_EQ(rect->anchoredPosition, Vec2(10, 20));
    Frames(1);
    EXPECT_EQ(rect->anchoredPosition, Vec2(10, 50));
}

TEST_F(UITweens_test, ADestroyedComponentIsLeftAlone) {
    Tween fade = TweenImageFade(*image, 0, 1);
    TweenAnchorPosX(*rect, 300, 1);
    Frames(2);
    // Both tweens are a quarter through here, and eight more frames take the position tween past
    // its end. From now on the image is looked up through the object, not through the old pointer.
    Destroy(image);
    Frames(8);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(object->GetComponent<UIImage>(), nullptr);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 300);
}
