/*
 * Checks that copies of objects, whether taken from a live object, a template file or a scene
 * file, stand apart from their source and from one another. A Tracker component carries the
 * references to follow: those to something inside the copied tree must lead to its counterpart in
 * the new tree, while those to something outside stay as they were. The template and scene tests
 * also rewrite files between loads, so the value read back tells whether a load used the kept
 * plan, the new file or a changed live object.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TempDir.h"

namespace {

class Tracker : public engine::Component {
public:
    int value = 0;
    engine::ObjectRef inside;
    engine::ObjectRef outside;
    engine::Ref<Tracker> buddy;
    engine::TemplateRef spawn;
    // Not registered as a field, so it counts only the Awake calls made on this very instance.
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(Tracker) {
    type.Field("value", &Tracker::value)
        .Field("inside", &Tracker::inside)
        .Field("outside", &Tracker::outside)
        .Field("buddy", &Tracker::buddy)
        .Field("spawn", &Tracker::spawn);
}

namespace {

TEST(Copies, LiveCopyKeepsLocalValuesAndPointsInsideAtTheCopies) {
    engine::World world;
    engine::SceneObject* anchor = world.CreateObject("Anchor");
    engine::SceneObject* holder = world.CreateObject("Holder");
    // The offset tells local from world placement: the copy keeps its local (1, 2, 3) and so lands
    // at 100 + 1 = 101 on x.
    holder->transform.SetPosition(engine::Vec3(100, 0, 0));
    engine::SceneObject* original = world.CreateObject("Plank", anchor);
    original->transform.SetLocalPosition(engine::Vec3(1, 2, 3));
    original->transform.SetLocalScale(engine::Vec3(2, 2, 2));
    engine::SceneObject* letter = world.CreateObject("Letter", original);
    letter->SetActive(false);
    auto* tracker = original->AddComponent<Tracker>();
    auto* letterTracker = letter->AddComponent<Tracker>();
    tracker->value = 5;
    // Letter and its Tracker lie in the copied tree, so the copy's references must move to the new
    // ones; Anchor lies above it and must stay the target.
    tracker->inside = letter;
    tracker->outside = anchor;
    tracker->buddy = letterTracker;

    engine::SceneObject* copy = engine::Instantiate(*original, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform.Parent(), &holder->transform);
    EXPECT_EQ(copy->transform.LocalPosition(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(copy->transform.Position(), engine::Vec3(101, 2, 3));
    EXPECT_EQ(copy->transform.LocalScale(), engine::Vec3(2, 2, 2));
    auto* copied = copy->GetComponent<Tracker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 5);
    engine::SceneObject* copiedLetter = &copy->transform.GetChild(0)->Object();
    EXPECT_EQ(copied->inside.Get(), copiedLetter);
    EXPECT_EQ(copied->outside.Get(), anchor);
    EXPECT_EQ(copied->buddy.Get(), copiedLetter->GetComponent<Tracker>());
    EXPECT_FALSE(copiedLetter->ActiveSelf());
    EXPECT_EQ(copied->awakeCount, 1);
    EXPECT_EQ(copiedLetter->GetComponent<Tracker>()->awakeCount, 0) << "an inactive copy does not wake";
}

TEST(Copies, TemplateCopiesAndTemplateFields) {
    TempAssets assets;
    // The spawn field names the very template it sits in. It has to stay a name, since building it
    // while loading would never come to an end.
    assets.Write("templates/Plank.json", R"({"object": {"name": "Plank", "position": [0, 1, 0], "rotation": [0, 90, 0],
        "components": [{"type": "Tracker", "fields": {"value": 3, "spawn": "Plank"}}]}})");
    assets.Write("templates/Broken.json", R"({"object": {"components": [{"type": "Tracker", "fields": {"value": "x"}}]}})");
    engine::World world;
    engine::SceneObject* parent = world.CreateObject("Parent");
    parent->transform.SetPosition(engine::Vec3(0, 0, 10));

    engine::SceneObject* plank = engine::InstantiateTemplate("Plank", parent);
    ASSERT_NE(plank, nullptr);
    EXPECT_EQ(plank->transform.Position(), engine::Vec3(0, 1, 10));
    auto* tracker = plank->GetComponent<Tracker>();
    EXPECT_EQ(tracker->value, 3);
    EXPECT_EQ(tracker->spawn.name, "Plank") << "a template may name itself";
    EXPECT_NE(engine::Instantiate(tracker->spawn, parent), nullptr);
    // One child came from the name and one from the spawn field; the two failed loads below must
    // leave the count there.
    EXPECT_EQ(parent->transform.ChildCount(), 2);

    std::vector<std::string> lines;
    auto previous = engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(engine::InstantiateTemplate("Broken", parent), nullptr);
    EXPECT_EQ(engine::InstantiateTemplate("../Plank", parent), nullptr);
    // The sink writes to the local lines, so the former one goes back before an ASSERT can leave
    // the test early.
    engine::SetLogSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    // Column 59 is where the key "value" starts, not its value.
    EXPECT_EQ(lines[0], assets.path + "/templates/Broken.json:1:59: Tracker.value: expected an integer, got \"x\"");
    EXPECT_EQ(lines[1], "refused resource name \"../Plank\": it steps out of its folder");
    EXPECT_EQ(parent->transform.ChildCount(), 2);
}

// A template is read once and its plan copied: every copy gets components of
// its own, its references point inside itself (also those an override sets on
// an inner template), and a template rewritten after the cache is cleared is
// read again.
TEST(Copies, TemplatePlansAreReadOnceAndEachCopyStandsAlone) {
    TempAssets assets;
    assets.Write("templates/Plank.json", R"({"object": {"name": "Plank", "components": [{"type": "Tracker", "fields": {"value": 3}}],
        "children": [{"name": "Letter", "id": "letter"}]}})");
    // Ids in Row's override are looked up among Row's own objects, so first's Tracker can point at
    // its sibling second. Row's own Tracker names no value and keeps the default 0, which the
    // check on the third copy relies on.
    assets.Write("templates/Row.json", R"({"object": {"name": "Row",
        "components": [{"type": "Tracker", "fields": {"inside": {"ref": "first", "path": "Letter"}, "buddy": {"ref": "second"}}}],
        "children": [
            {"template": "Plank", "id": "first", "overrides": [{"component": "Tracker", "fields": {"value": 4, "inside": {"ref": "second"}}}]},
            {"template": "Plank", "id": "second", "active": false}]}})");
    engine::World world;
    engine::SceneObject* parent = world.CreateObject("Parent");
    // Both rows are built before either is checked, so a reference that led into the other copy
    // would show.
    engine::SceneObject* rows[2] = {engine::InstantiateTemplate("Row", parent), engine::InstantiateTemplate("Row", parent)};
    for (engine::SceneObject* row : rows) {
        ASSERT_NE(row, nullptr);
        engine::SceneObject* first = &row->transform.GetChild(0)->Object();
        engine::SceneObject* second = &row->transform.GetChild(1)->Object();
        const auto* tracker = row->GetComponent<Tracker>();
        EXPECT_EQ(tracker->inside.Get(), &first->transform.GetChild(0)->Object());
        EXPECT_EQ(tracker->buddy.Get(), second->GetComponent<Tracker>());
        const auto* firstTracker = first->GetComponent<Tracker>();
        EXPECT_EQ(firstTracker->value, 4) << "the override's value";
        EXPECT_EQ(firstTracker->inside.Get(), second) << "the override's reference, into this copy";
        EXPECT_EQ(second->GetComponent<Tracker>()->value, 3);
        EXPECT_FALSE(second->ActiveSelf());
        EXPECT_EQ(tracker->awakeCount, 1);
    }
    // A changed live row must not leak into the plan: the third row still reads 0, not 9.
    rows[0]->GetComponent<Tracker>()->value = 9;
    engine::SceneObject* third = engine::InstantiateTemplate("Row", parent);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetComponent<Tracker>()->value, 0) << "a copy starts from the file, not from an earlier copy";

    assets.Write("templates/Plank.json", R"({"object": {"name": "Plank", "components": [{"type": "Tracker", "fields": {"value": 5}}]}})");
    EXPECT_EQ(engine::InstantiateTemplate("Plank", parent)->GetComponent<Tracker>()->value, 3) << "read once";
    // Without this the kept plan would go on giving 3; after it the rewritten file gives 5.
    engine::ClearResourceCache();
    EXPECT_EQ(engine::InstantiateTemplate("Plank", parent)->GetComponent<Tracker>()->value, 5);
}

// The scene read last is kept and its plan copied for the loads after: each
// world gets objects of its own with references inside it, also when a field
// names a template checked for the first time in the middle of the references
// (its own references are numbered in between). A file rewritten is read
// again after the cache is cleared or another scene was read.
TEST(Copies, ScenePlansAreReadOnceAndEachLoadStandsAlone) {
    TempAssets assets;
    assets.Write("templates/Fresh.json", R"({"object": {"name": "Fresh", "id": "self",
        "components": [{"type": "Tracker", "fields": {"inside": {"ref": "self"}}}]}})");
    const std::string scene = assets.path + "/scenes/Yard.json";
    // The spawn field stands between two references, so Fresh, with a reference of its own, is
    // first read while Gate's are still being collected.
    assets.Write("scenes/Yard.json", R"({"objects": [
        {"name": "Gate", "id": "gate", "components": [{"type": "Tracker",
            "fields": {"value": 2, "inside": {"ref": "post"}, "spawn": "Fresh", "outside": {"ref": "gate"}}}]},
        {"name": "Post", "id": "post"}]})");
    const auto load = [&](engine::World& world) {
        // A file that cannot be read gives an empty builder; the world then stays empty and a
        // lookup of Gate finds nothing.
        const engine::SceneBuilder build = engine::ReadSceneFile(scene);
        if (!build) return;
        world.BeginLoad();
        build(world);
        world.EndLoad();
    };
    engine::World first, second;
    load(first);
    load(second);
    for (engine::World* world : {&first, &second}) {
        engine::SceneObject* gate = world->Find("Gate");
        ASSERT_NE(gate, nullptr);
        const auto* tracker = gate->GetComponent<Tracker>();
        EXPECT_EQ(tracker->value, 2);
        EXPECT_EQ(tracker->inside.Get(), world->Find("Post"));
        EXPECT_EQ(tracker->outside.Get(), gate);
        EXPECT_EQ(tracker->spawn.name, "Fresh");
    }
    first.Find("Gate")->GetComponent<Tracker>()->value = 9;

    // Three sources now differ: the file says 5, the first world's live Gate 9 and the kept plan
    // 2. The new file also drops Post, so the fourth world shows that the whole plan was replaced.
    assets.Write("scenes/Yard.json", R"({"objects": [{"name": "Gate", "components": [{"type": "Tracker", "fields": {"value": 5}}]}]})");
    engine::World third;
    load(third);
    EXPECT_EQ(third.Find("Gate")->GetComponent<Tracker>()->value, 2) << "read once, and from the file, not an earlier load";
    engine::ClearResourceCache();
    engine::World fourth;
    load(fourth);
    EXPECT_EQ(fourth.Find("Gate")->GetComponent<Tracker>()->value, 5);
    EXPECT_EQ(fourth.Find("Post"), nullptr);

    // Only the scene read last is kept: after another one, a level left behind is read afresh.
    const std::string other = assets.path + "/scenes/Field.json";
    assets.Write("scenes/Field.json", R"({"objects": [{"name": "Field"}]})");
    // Reading Field is enough to displace Yard; the builder need not run.
    const engine::SceneBuilder field = engine::ReadSceneFile(other);
    ASSERT_TRUE(field);
    // Nothing clears the cache after this change, so reading 7 shows that Yard was no longer kept.
    assets.Write("scenes/Yard.json", R"({"objects": [{"name": "Gate", "components": [{"type": "Tracker", "fields": {"value": 7}}]}]})");
    engine::World fifth;
    load(fifth);
    EXPECT_EQ(fifth.Find("Gate")->GetComponent<Tracker>()->value, 7);
}

}  // namespace
