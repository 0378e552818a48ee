/*
 * Drives buttons, sliders, scroll views and alpha groups as a player or a scene file would, and
 * checks the state they end in. Scenes come either from JSON, through Build, or from the test
 * kit's builders. Pointer input is given to the world's UIInput first, and a world frame runs
 * before the result is read. Pointer positions are screen pixels on a canvas whose centre is (540,
 * 960), with y growing downwards, so expected values follow from where a rectangle lies.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/scene/ObjectPlan.h"
#include "engine/scene/Reflect.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;
using uitest::AddRect;
using uitest::At;

namespace {

constexpr float DT = 1 / 60.f;

// Builds a scene from a file or text; "" on success, else the load error.
std::string Build(World& world, std::shared_ptr<const JsonFile> file, const std::string& error) {
    // A failed read arrives as a null file with its reason in `error`, so callers can pass on the
    // reader's results unchecked.
    if (!file) return error;
    try {
        // Reading the plan comes before BeginLoad, so a scene rejected at this step is reported
        // before the world is touched.
        Plan plan = ReadScenePlan(*file);
        world.BeginLoad();
        BuildPlan(world, plan, nullptr);
        world.EndLoad();
    } catch (const LoadError& e) {
        return e.what();
    }
    return "";
}

std::string BuildText(World& world, const std::string& text) {
    std::string error;
    auto file = ParseJsonText("ui_test.json", text, error);
    return Build(world, file, error);
}

}  // namespace

TEST(Button, SceneListenersAndCodeListenersRunOnClickWhileInteractable) {
    // A click needs both the button and the group above it to be interactable; the last two rows
    // switch off one each.
    const struct {
        bool interactable;
        bool groupInteractable;
        bool clicked;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.interactable << ", group " << c.groupInteractable);
        World world;
        ASSERT_EQ(BuildText(world, R"({"objects": [
            {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UIRect"}], "children": [
              {"id": "status", "name": "Status", "components": [{"type": "UIRect"}, {"type": "UIText", "fields": {"text": "idle"}}]},
              {"name": "Group", "components": [{"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                                              {"type": "AlphaGroup"}], "children": [
                {"name": "Button", "components": [
                  {"type": "UIRect", "fields": {"anchoredPosition": [0, -300], "sizeDelta": [400, 120]}},
                  {"type": "UIImage"},
                  {"type": "Button", "fields": {"onClick": [
                    {"target": {"ref": "status"}, "component": "UIText", "method": "SetText", "arg": "clicked"},
                    {"target": {"ref": "status"}, "component": "SceneObject", "method": "SetActive", "arg": false}]}}]}]}]}
        ]})"),
                  "");
        SceneObject* buttonObject = world.Find("Button");
        auto* button = buttonObject->GetComponent<Button>();
        button->interactable = c.interactable;
        world.Find("Group")->GetComponent<AlphaGroup>()->interactable = c.groupInteractable;
        std::vector<std::string> order;
        // Notes the text at the moment the code listener runs, so `clicked` shows that the scene's
        // SetText came first. The scene has switched Status off by then too, so the lookup has to
        // find inactive objects.
        button->AddListener([&] { order.push_back(world.Find("Status")->GetComponent<UIText>()->text); });

        // The button's anchored y is -300, which puts its middle at 960 - 300 = 660.
        UIInputOf(world).Tap({540, 660});
        world.Frame(DT);
        const SceneObject* status = world.Find("Status");
        EXPECT_EQ(status->GetComponent<UIText>()->text, c.clicked ? "clicked" : "idle");
        EXPECT_EQ(status->ActiveSelf(), !c.clicked);
        // Scene listeners run before code listeners.
        EXPECT_EQ(order, c.clicked ? std::vector<std::string>{"clicked"} : std::vector<std::string>{});
    }
}

TEST(Button, TheSampleSceneBuildsAndReactsToATap) {
    World world;
    std::string error;
    auto file = ReadJsonFile(std::string(PLANKQUIZ_ASSET_DIR) + "/scenes/samples/ui.json", error);
    ASSERT_EQ(Build(world, file, error), "");
    // One frame before the tap lets self-sizing labels catch up with their text.
    world.Frame(DT);
    SceneObject* button = world.Find("Button");
    ASSERT_NE(button, nullptr);
    UIInputOf(world).Tap(uitest::CenterOf(button));
    world.Frame(DT);
    EXPECT_EQ(world.Find("Status")->GetComponent<UIText>()->text, "Clicked");
    const std::string dump = DescribeUi(world);
    EXPECT_NE(dump.find("Canvas/Panel/Status \"Clicked\" ["), std::string::npos) << dump;
    EXPECT_NE(dump.find("Canvas/Panel/Tips/Content/Tip 2 \"APRICOT\" ["), std::string::npos) << dump;
    // A button's line says where it lies on screen, in the pixels a tap takes.
    const size_t at = dump.find("/Button [button] [");
    ASSERT_NE(at, std::string::npos) << dump;
    long x = 0, y = 0, w = 0, h = 0;
    // Scanning starts at the match and needs four numbers: left, top, width and height. They are
    // whole numbers, so the centre worked out from them may differ by up to a pixel.
    ASSERT_EQ(std::sscanf(dump.c_str() + at, "/Button [button] [%ld %ld %ld %ld]", &x, &y, &w, &h), 4);
    const Vec2 centre = uitest::CenterOf(button);
    EXPECT_NEAR(x + w / 2.0, centre.x, 1.0);
    EXPECT_NEAR(y + h / 2.0, centre.y, 1.0);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    const UIText* title = world.Find("Title")->GetComponent<UIText>();
    EXPECT_FLOAT_EQ(title->Rect()->Width(), title->PreferredWidth());
}

TEST(Slider, ValuesClampRoundAndNotifyOnlyWhenChanged) {
    // The normalized value is (value - min) / (max - min), and min may be the larger end: from 10
    // to 0, a value of 2.5 gives -7.5 / -10 = 0.75, while 12 clamps to 10, the start, and gives 0.
    // Whole numbers round to the nearest, 3.4 to 3 and 3.6 to 4. A range of no length, 5 to 5,
    // gives 0 instead of a division by zero.
    const struct {
        float min, max;
        bool whole;
        float set;
        float value, normalized;
    } cases[] = {
        {0, 1, false, 2, 1, 1},
        {0, 1, false, -0.5f, 0, 0},
        {0, 1, false, 0.25f, 0.25f, 0.25f},
        {10, 0, false, 2.5f, 2.5f, 0.75f},
        {10, 0, false, 12, 10, 0},
        {0, 10, true, 3.4f, 3, 0.3f},
        {0, 10, true, 3.6f, 4, 0.4f},
        {5, 5, false, 7, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        World world;
        auto* slider = world.CreateObject("Slider")->AddComponent<Slider>();
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        // Starts from the minimum before anyone listens. The last check depends on it: a case that
        // ends at its minimum, such as -0.5 clamped to 0, has changed nothing and must stay
        // silent.
        slider->SetValueWithoutNotify(c.min);
        std::vector<float> heard;
        slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
        slider->SetValue(c.set);
        // The same input again must not notify. With 3.4 this holds only if the rounded 3 is
        // compared with the stored value, not the raw input.
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value);
        EXPECT_NEAR(slider->NormalizedValue(), c.normalized, 1e-6f);
        EXPECT_EQ(heard, c.value == c.min ? std::vector<float>{} : std::vector<float>{c.value});
    }
}

TEST(Slider, PressAndDragSetTheValueAlongItsRectangle) {
    World world;
    SceneObject* canvas = uitest::MakeCanvas(world);
    SceneObject* object = AddRect(world, "Slider", canvas, At({0, 0}, {1000, 60}));  // x 40..1040
    auto* slider = object->AddComponent<Slider>();
    // Stretch adds no image, so the fill does not take the press meant for the slider under it.
    SceneObject* fill = AddRect(world, "Fill", object, uitest::Stretch());
    slider->fillRect = fill->GetComponent<UIRect>();
    UIInput& input = UIInputOf(world);

    // The press lies 290 - 40 = 250 into a width of 1000, hence a value of 0.25 and a fill 250
    // wide.
    input.PointerDown({290, 960});
    world.Frame(DT);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->GetComponent<UIRect>()->Width(), 250);
    // The pointer is now beyond the right end at 1040, yet the slider still follows it until the
    // release.
    input.PointerMove({1200, 990});
    world.Frame(DT);
    EXPECT_FLOAT_EQ(slider->Value(), 1) << "dragging past the end clamps";
    input.PointerUp({1200, 990});
    world.Frame(DT);

    slider->interactable = false;
    // The middle of the slider would set 0.5 if it still reacted.
    input.Tap({540, 960});
    world.Frame(DT);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
}

class ScrollView_test : public ::testing::Test {
protected:
    ScrollView_test() {
        SceneObject* canvas = uitest::MakeCanvas(world);
        SceneObject* view = AddRect(world, "View", canvas, At({0, 0}, {400, 100}));  // x 340..740
        scroll = view->AddComponent<ScrollView>();
        scroll->vertical = false;
        // The content hangs by its left edge from the view's left edge, so its anchored x is the
        // scroll offset: 0 at the start and 400 - 1000 = -600 at the end. It is not handed to the
        // scroll view here, so that one test can run without it.
        content = AddRect(world, "Content", view, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1000, 100}})->GetComponent<UIRect>();
    }
    void Drag(Vec2 from, Vec2 to) {
        UIInput& input = UIInputOf(world);
        // Press, move and release all come before a single frame, so the whole distance must count
        // even when they arrive together.
        input.PointerDown(from);
        input.PointerMove(to);
        input.PointerUp(to);
        world.Frame(DT);
    }

    World world;
    ScrollView* scroll;
    UIRect* content;
};

TEST_F(ScrollView_test, WithoutContentItScrollsNothing) {
    Drag({600, 960}, {400, 900});
    EXPECT_EQ(content->anchoredPosition, Vec2(0, 0));
    EXPECT_EQ(scroll->NormalizedPosition(), Vec2(0, 0));
    scroll->SetNormalizedPosition({1, 1});
    EXPECT_EQ(content->anchoredPosition, Vec2(0, 0));
}

TEST_F(ScrollView_test, DragsMoveTheContentWithinBounds) {
    scroll->content = content;
    // Each drag starts where the last one ended. From 0, -200 is a third of the way to -600; a
    // further -500 would reach -700 and stops at -600; +300 gives -300; +600 would reach 300 and
    // stops at 0. The first drag also moves 30 down, which must not show in y, and some drags end
    // outside the view.
    const struct {
        Vec2 from, to;
        float x;
        float normalizedX;
    } drags[] = {
        {{600, 960}, {400, 990}, -200, 1.0f / 3},
        {{600, 960}, {100, 960}, -600, 1},  // the right edges meet
        {{400, 960}, {700, 960}, -300, 0.5f},
        {{400, 960}, {1000, 960}, 0, 0},     // the left edges meet
    };
    for (const auto& d : drags) {
        Drag(d.from, d.to);
        EXPECT_FLOAT_EQ(content->anchoredPosition.x, d.x);
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "vertical scrolling is off";
        EXPECT_NEAR(scroll->NormalizedPosition().x, d.normalizedX, 1e-5f);
    }
    scroll->SetNormalizedPosition({0.5f, 0});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -300);

    // The content switched off mid-drag ends the drag quietly.
    UIInput& input = UIInputOf(world);
    // From -300 the first move of -100 brings the content to -400.
    input.PointerDown({600, 960});
    input.PointerMove({500, 960});
    world.Frame(DT);
    // Only the scroll view's reference is dropped; the test's own pointer still reaches the
    // rectangle. The next move would take it to -600 if the drag went on.
    scroll->content.Reset();
    input.PointerMove({300, 960});
    input.PointerUp({300, 960});
    world.Frame(DT);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -400);
}

TEST_F(ScrollView_test, SmallerContentRestsWhereItsPivotPutsIt) {
    scroll->content = content;
    // At 300 wide the content fits inside the view's 400, so there is no distance to scroll. The
    // drag of -150 has no effect, and the normalized position is 0 instead of a division by a
    // range that does not exist.
    content->sizeDelta = {300, 100};
    Drag({600, 960}, {450, 960});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
    EXPECT_EQ(scroll->NormalizedPosition(), Vec2(0, 0));
}

TEST(AlphaGroup, NestedGroupsMultiplyUntilOneIgnoresItsParents) {
    // The leaf's own alpha of 0.8 is multiplied by the groups that count: 0.5 * 0.4 * 0.8 = 0.16
    // with both, 0.32 when the inner one shuts out the outer, and 0.4 when the inner one is
    // disabled and skipped. The outer group forbids interaction, so the leaf allows it only in the
    // second case.
    const struct {
        const char* what;
        bool innerIgnoresParents;
        bool innerEnabled;
        float alpha;
        bool interactable;
    } cases[] = {
        {"both count", false, true, 0.5f * 0.4f * 0.8f, false},
        {"inner ignores the outer", true, true, 0.4f * 0.8f, true},
        {"inner disabled", false, false, 0.5f * 0.8f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        SceneObject* outer = AddRect(world, "Outer", uitest::MakeCanvas(world), uitest::Stretch());
        SceneObject* inner = AddRect(world, "Inner", outer, uitest::Stretch());
        SceneObject* leaf = AddRect(world, "Leaf", inner, At({0, 0}, {10, 10}));
        auto* outerGroup = outer->AddComponent<AlphaGroup>();
        outerGroup->alpha = 0.5f;
        outerGroup->interactable = false;
        auto* innerGroup = inner->AddComponent<AlphaGroup>();
        innerGroup->alpha = 0.4f;
        innerGroup->ignoreParentGroups = c.innerIgnoresParents;
        innerGroup->SetEnabled(c.innerEnabled);
        auto* image = leaf->GetComponent<UIImage>();
        image->color = Color(1, 1, 1, 0.8f);
        // No frame has run, so the groups must be combined when the colour is asked for.
        EXPECT_FLOAT_EQ(image->DrawColor().a, c.alpha);
        EXPECT_EQ(GroupsAllowInteraction(*leaf), c.interactable);
        // An object's own group counts towards its alpha, but a group below it does not.
        EXPECT_FLOAT_EQ(EffectiveAlpha(*outer), 0.5f);
    }
}
