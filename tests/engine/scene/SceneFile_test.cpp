/*
 * Turns scene text into a plan and builds the plan into a world, then compares the objects with
 * the text, or the error with the expected file, line, column and reason. LoadText joins the steps
 * and gives back an empty string on success, so a test can look either at the world or at the
 * message. The Signpost component and its record and enum give the text fields of many kinds to
 * fill, including references and event calls; the template test writes its files to a temporary
 * asset folder.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectPlan.h"
#include "engine/scene/Reflect.h"
#include "tests/support/TempDir.h"

namespace {

enum class Mood { Calm, Angry };

struct Stop {
    std::string word;
    engine::Vec3 offset{0, 0, 0};
};

// The fields registered below can be set from JSON by name; partnerSetAtAwake and heard are left
// out, so only running code can change them.
class Signpost : public engine::Component {
public:
    int count = 0;
    float speed = 1;
    bool lit = false;
    std::string label;
    Mood mood = Mood::Calm;
    engine::Color tint;
    engine::Quat turn{1, 0, 0, 0};
    std::vector<Stop> stops;
    engine::ObjectRef partner;
    engine::Ref<Signpost> other;
    engine::Event onPing;
    // What Awake saw, to prove references are set before components wake.
    bool partnerSetAtAwake = false;
    std::vector<std::string> heard;

    void Awake() override { partnerSetAtAwake = partner.IsSet(); }
    void Ping() { onPing.Invoke(); }
    void Hear(std::string word) { heard.push_back(word); }
    // Takes an int so that an event call without an "arg" can be refused.
    void Count(int by) { count += by; }
};

}  // namespace

ENGINE_REGISTER_ENUM(Mood, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});

ENGINE_REGISTER_RECORD(Stop) { type.Field("word", &Stop::word).Field("offset", &Stop::offset); }

ENGINE_REGISTER_COMPONENT(Signpost) {
    type.Field("count", &Signpost::count)
        .Field("speed", &Signpost::speed)
        .Field("lit", &Signpost::lit)
        .Field("label", &Signpost::label)
        .Field("mood", &Signpost::mood)
        .Field("tint", &Signpost::tint)
        .Field("turn", &Signpost::turn)
        .Field("stops", &Signpost::stops)
        .Field("partner", &Signpost::partner)
        .Field("other", &Signpost::other)
        .Field("onPing", &Signpost::onPing)
        .Method("Hear", &Signpost::Hear)
        .Method("Count", &Signpost::Count);
}

namespace {

// Reads scene text and builds it, or returns the load error.
std::string LoadText(engine::World& world, const std::string& text) {
    // A syntax error comes back through this string, while errors in the content are thrown as
    // LoadError; both end up as the returned text.
    std::string error;
    auto file = engine::ParseJsonText("test.json", text, error);
    if (!file) return error;
    try {
        // The plan is read in full before BeginLoad, so a file refused here leaves the world
        // without objects.
        engine::Plan plan = engine::ReadScenePlan(*file);
        world.BeginLoad();
        engine::BuildPlan(world, plan, nullptr);
        world.EndLoad();
    } catch (const engine::LoadError& e) {
        return e.what();
    }
    return "";
}

TEST(SceneFile, SetsObjectsFieldsAndReferences) {
    engine::World world;
    // A refers to "b" before B appears, and ids may be numbers or strings. The two onPing calls
    // cover a component's method and one of the object itself.
    const std::string error = LoadText(world, R"({"objects": [
        {"id": 1, "name": "A", "tag": "Sign", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0],
         "components": [{"type": "Signpost", "fields": {
            "count": 4, "speed": 2.5, "lit": true, "label": "hi", "mood": "Angry", "tint": [1, 0, 0],
            "turn": [0, 0, 0, 1], "stops": [{"word": "go", "offset": [0, 1, 0]}, {"word": "stop"}],
            "partner": {"ref": "b", "path": "Child"}, "other": {"ref": "b"},
            "onPing": [{"target": {"ref": "b"}, "component": "Signpost", "method": "Hear", "arg": "ping"},
                       {"target": {"ref": "b", "path": "Child"}, "component": "SceneObject", "method": "SetActive", "arg": false}]}}]},
        {"id": "b", "name": "B", "active": true, "components": [{"type": "Signpost", "enabled": false}],
         "children": [{"name": "Child", "scale": [2, 2, 2]}]}
    ]})");
    ASSERT_EQ(error, "");
    engine::SceneObject* a = world.Find("A");
    engine::SceneObject* b = world.Find("B");
    ASSERT_TRUE(a && b);
    auto* sign = a->GetComponent<Signpost>();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(a->Tag(), "Sign");
    EXPECT_EQ(a->layer, 3);
    EXPECT_EQ(a->transform.Position(), engine::Vec3(1, 2, 3));
    EXPECT_NEAR(a->transform.EulerAngles().y, 90, 1e-3);
    EXPECT_EQ(sign->count, 4);
    EXPECT_FLOAT_EQ(sign->speed, 2.5f);
    EXPECT_TRUE(sign->lit);
    EXPECT_EQ(sign->label, "hi");
    EXPECT_EQ(sign->mood, Mood::Angry);
    // The tint in the text has three numbers; alpha then is 1.
    EXPECT_FLOAT_EQ(sign->tint.a, 1);
    ASSERT_EQ(sign->stops.size(), 2u);
    EXPECT_EQ(sign->stops[1].word, "stop");
    EXPECT_EQ(sign->stops[0].offset, engine::Vec3(0, 1, 0));
    EXPECT_EQ(sign->partner.Get(), &b->transform.GetChild(0)->Object());
    // The file names an object, but a Ref to a component takes that object's Signpost.
    EXPECT_EQ(sign->other.Get(), b->GetComponent<Signpost>());
    EXPECT_TRUE(sign->partnerSetAtAwake);
    EXPECT_FALSE(b->GetComponent<Signpost>()->Enabled());

    // The first call reaches B's Signpost although it is disabled, and the second switches Child
    // off.
    sign->Ping();
    EXPECT_EQ(b->GetComponent<Signpost>()->heard, std::vector<std::string>{"ping"});
    EXPECT_FALSE(b->transform.GetChild(0)->Object().ActiveSelf());
}

TEST(SceneFile, ReportsFileLineAndReason) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{\"objects\": [\n  {\"name\": \"A\",}\n]}", "test.json:2:16: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {"{\"objects\": [\n  {\"name\": \"A\", \"components\": [{\"type\": \"Nope\"}]}\n]}",
         "test.json:2:33: unknown component Nope"},
        {"{\"objects\": [\n  {\"components\": [{\"type\": \"Signpost\", \"fields\": {\n    \"spede\": 1}}]}]}",
         "test.json:3:5: Signpost: unknown field spede"},
        {"{\"objects\": [{\"components\": [{\"type\": \"Signpost\", \"fields\": {\"stops\": [{\"word\": 3}]}}]}]}",
         "test.json:1:73: Signpost.stops[0].word: expected a string, got 3"},
        {"{\"objects\": [{\"components\": [{\"type\": \"Signpost\", \"fields\": {\"mood\": \"Sad\"}}]}]}",
         "test.json:1:62: Signpost.mood: unknown Mood value \"Sad\" (Calm, Angry)"},
        {"{\"objects\": [{\"components\": [{\"type\": \"Signpost\", \"fields\": {\"partner\": {\"ref\": 9}}}]}]}",
         "test.json:1:62: Signpost.partner: no object with id 9 in this file"},
        {"{\"objects\": [{\"id\": 1}, {\"id\": 2, \"components\": [{\"type\": \"Signpost\", \"fields\": {\"other\": {\"ref\": 1}}}]}]}",
         "test.json:1:82: Signpost.other: GameObject has no Signpost"},
        {"{\"objects\": [{\"id\": 1, \"components\": [{\"type\": \"Signpost\", \"fields\": {\"onPing\": "
         "[{\"target\": {\"ref\": 1}, \"component\": \"Signpost\", \"method\": \"Count\"}]}}]}]}",
         "test.json:1:82: Signpost.onPing[0]: Signpost.Count needs an \"arg\" (an int)"},
        {"{\"objects\": [{\"id\": 1}, {\"id\": 1}]}", "test.json:1:26: id 1 is used twice"},
        {"{\"objects\": [{\"nmae\": \"A\"}]}",
         "test.json:1:15: unknown member \"nmae\" of an object (id, name, tag, layer, active, position, rotation, scale, "
         "components, children)"},
    };
    for (const auto& c : cases) {
        // A fresh world for each case, so the count of 0 speaks for that case alone.
        engine::World world;
        EXPECT_EQ(LoadText(world, c.text), c.error) << c.text;
        EXPECT_EQ(world.ObjectCount(), 0u) << "a broken file builds nothing";
    }
}

TEST(SceneFile, TemplateInstancesTakeOverrides) {
    TempAssets assets;
    // Post uses ids 1 and 2, and so does the scene below. Each file's ids stand for its own
    // objects: partner's 2 is Body in the same copy, while the override's 2 is the scene's second
    // Post.
    assets.Write("templates/Post.json", R"({"object": {"id": 1, "name": "Post", "position": [5, 0, 0],
        "components": [{"type": "Signpost", "fields": {"count": 1, "label": "post", "partner": {"ref": 2}}}],
        "children": [{"id": 2, "name": "Body", "children": [{"name": "Letter"}]}]}})");
    engine::World world;
    const std::string error = LoadText(world, R"({"objects": [
        {"id": 1, "template": "Post", "name": "Post A", "position": [0, 0, 1],
         "overrides": [{"path": "Body/Letter", "active": false},
                       {"component": "Signpost", "fields": {"count": 7, "other": {"ref": 2}}}]},
        {"id": 2, "template": "Post", "children": [{"name": "Extra"}]}
    ]})");
    ASSERT_EQ(error, "");
    engine::SceneObject* a = world.Find("Post A");
    ASSERT_NE(a, nullptr);
    auto* sign = a->GetComponent<Signpost>();
    EXPECT_EQ(a->transform.LocalPosition(), engine::Vec3(0, 0, 1));
    EXPECT_EQ(sign->count, 7);
    EXPECT_EQ(sign->label, "post") << "fields the instance does not name keep the template's values";
    EXPECT_EQ(sign->partner.Get(), &a->transform.GetChild(0)->Object()) << "a template's references stay inside its copy";
    EXPECT_FALSE(a->transform.Find("Body/Letter")->Object().ActiveSelf());
    // Reached through the override's reference, which shows that the id led to the scene's second
    // instance.
    engine::SceneObject* b = &sign->other->GameObject();
    EXPECT_EQ(b->name, "Post");
    EXPECT_EQ(b->transform.LocalPosition(), engine::Vec3(5, 0, 0));
    // Body from the template plus the instance's own Extra.
    EXPECT_EQ(b->transform.ChildCount(), 2);

    engine::World broken;
    // Loop holds itself, so only a limit on nesting ends the read; the position in that message is
    // left unchecked.
    assets.Write("templates/Loop.json", R"({"object": {"template": "Loop"}})");
    // The scene's position comes first, then the reason with the template's path.
    EXPECT_EQ(LoadText(broken, R"({"objects": [{"template": "Missing"}]})"),
              "test.json:1:15: " + assets.path + "/templates/Missing.json: No such file or directory");
    EXPECT_NE(LoadText(broken, R"({"objects": [{"template": "Loop"}]})").find("templates nest too deep"), std::string::npos);
    EXPECT_EQ(LoadText(broken, R"({"objects": [{"template": "../Post"}]})"),
              "test.json:1:15: refused resource name \"../Post\": it steps out of its folder");
}

}  // namespace
