// Scenes large enough that their volumes come into the broadphase in one
// batch must behave as scenes whose volumes came in a few at a time.
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;

namespace {

using Strings = std::vector<std::string>;

// Tiles of a 20 x 20 floor, their tops at y = 0, one unit apart.
constexpr int FLOOR_SIDE = 20;

Vec3 TileAt(int index) {
    return Vec3(static_cast<float>(index % FLOOR_SIDE), -0.1f, static_cast<float>(index / FLOOR_SIDE));
}

SceneObject* Tile(World& world, int index) {
    SceneObject* tile = world.CreateObject("Tile " + std::to_string(index));
    tile->transform.SetPosition(TileAt(index));
    BoxVolumeDef box;
    box.size = Vec3(1, 0.2f, 1);
    AddBoxVolume(*tile, box);
    physics_kit::Listener* listener = tile->AddComponent<physics_kit::Listener>();
    listener->label = tile->name;
    return tile;
}

struct Outcome {
    Strings heard;
    std::vector<Vec3> crates;
    int volumes = 0;
};

// Lays the floor `perFrame` tiles a frame (all at once for 400), then
// drops crates on it and sweeps a kinematic trigger across one row; half
// the tiles are destroyed on the way, after which the sweeper goes on.
Outcome Play(int perFrame) {
    physics_kit::heard.clear();
    World world;
    PhysicsWorld& physics = Physics(world);
    const int tiles = FLOOR_SIDE * FLOOR_SIDE;
    std::vector<SceneObject*> floor;
    for (int laid = 0; laid < tiles;) {
        for (int i = 0; i < perFrame && laid < tiles; ++i) floor.push_back(Tile(world, laid++));
        world.Frame(FIXED_STEP);
    }

    std::vector<SceneObject*> crates;
    for (int i = 0; i < 3; ++i) {
        SceneObject* crate = world.CreateObject("Crate " + std::to_string(i));
        crate->transform.SetPosition(Vec3(3.0f + 4.0f * i, 2, 5));
        BoxVolumeDef box;
        box.size = Vec3(0.8f);
        AddBoxVolume(*crate, box);
        BodyDef def;
        AddBody(*crate, def);
        crates.push_back(crate);
    }
    SceneObject* sweeper = world.CreateObject("Sweeper");
    BoxVolumeDef blade;
    blade.size = Vec3(0.5f, 1, 0.5f);
    blade.isTrigger = true;
    AddBoxVolume(*sweeper, blade);
    BodyDef kinematic;
    kinematic.isKinematic = true;
    AddBody(*sweeper, kinematic);

    for (int frame = 0; frame < 200; ++frame) {
        // Along row 10 at a tile per 10 frames, from x = -1 to 19.
        sweeper->transform.SetPosition(Vec3(-1 + 0.1f * frame, 0.3f, 10));
        if (frame == 100) {
            for (size_t i = 0; i < floor.size(); i += 2) world.DestroyImmediate(floor[i]);
        }
        world.Frame(FIXED_STEP);
    }
    Outcome out;
    out.heard = physics_kit::heard;
    for (SceneObject* crate : crates) out.crates.push_back(crate->transform.Position());
    out.volumes = physics.VolumeCount();
    return out;
}

}  // namespace

TEST(PhysicsBroadphase, AFloorLaidAtOnceActsAsOneLaidTileByTile) {
    const Outcome atOnce = Play(FLOOR_SIDE * FLOOR_SIDE);
    const Outcome byRows = Play(FLOOR_SIDE);

    // The sweeper meets every tile of its row in turn, and of the second half
    // of the row only those that were not destroyed.
    Strings expected;
    for (int x = 0; x < FLOOR_SIDE; ++x) {
        const int index = 10 * FLOOR_SIDE + x;
        if (x >= 10 && index % 2 == 0) continue;
        expected.push_back("Tile " + std::to_string(index) + "<-Sweeper");
    }
    EXPECT_EQ(atOnce.heard, expected);
    EXPECT_EQ(byRows.heard, expected);

    // The crates land on the floor and rest there, whichever way it was laid
    // (each on one tile of an odd index, which is kept).
    ASSERT_EQ(atOnce.crates.size(), byRows.crates.size());
    for (size_t i = 0; i < atOnce.crates.size(); ++i) {
        EXPECT_NEAR(atOnce.crates[i].y, 0.4f, 0.02f) << i;
        EXPECT_NEAR(glm::length(atOnce.crates[i] - byRows.crates[i]), 0.0f, 1e-3f) << i;
    }
    // Half the tiles, the three crates and the sweeper's trigger.
    EXPECT_EQ(atOnce.volumes, FLOOR_SIDE * FLOOR_SIDE / 2 + 4);
    EXPECT_EQ(byRows.volumes, atOnce.volumes);
}

TEST(PhysicsBroadphase, TilesLaidAtOnceWakeAndMeetWhatStandsWhereTheyAppear) {
    physics_kit::heard.clear();
    World world;
    PhysicsWorld& physics = Physics(world);
    SceneObject* slab = world.CreateObject("Slab");
    slab->transform.SetPosition(Vec3(0, -0.5f, 0));
    BoxVolumeDef ground;
    ground.size = Vec3(60, 1, 60);
    AddBoxVolume(*slab, ground);
    SceneObject* crate = world.CreateObject("Crate");
    crate->transform.SetPosition(Vec3(5.5f, 0.4f, 5.5f));
    BoxVolumeDef box;
    box.size = Vec3(0.8f);
    AddBoxVolume(*crate, box);
    AddBody(*crate, BodyDef{});
    // A kinematic body with a trigger, standing still.
    SceneObject* stander = world.CreateObject("Stander");
    stander->transform.SetPosition(Vec3(12, 0.3f, 12));
    BoxVolumeDef blade;
    blade.size = Vec3(0.5f, 1, 0.5f);
    blade.isTrigger = true;
    AddBoxVolume(*stander, blade);
    BodyDef kinematic;
    kinematic.isKinematic = true;
    AddBody(*stander, kinematic);
    // Long enough for the crate to fall asleep on the slab.
    for (int i = 0; i < 250; ++i) world.Frame(FIXED_STEP);
    ASSERT_NEAR(crate->transform.Position().y, 0.4f, 0.02f);

    // A floor whose tiles' tops are 0.1 above the slab appears all at once,
    // around the crate's foot: the crate must wake and be pushed out on top.
    for (int i = 0; i < FLOOR_SIDE * FLOOR_SIDE; ++i) {
        SceneObject* tile = world.CreateObject("Tile");
        tile->transform.SetPosition(TileAt(i) + Vec3(0, 0.1f, 0));
        BoxVolumeDef plate;
        plate.size = Vec3(1, 0.2f, 1);
        AddBoxVolume(*tile, plate);
        if (i == 12 * FLOOR_SIDE + 12) tile->AddComponent<physics_kit::Listener>()->label = "Tile";
    }
    for (int i = 0; i < 50; ++i) world.Frame(FIXED_STEP);
    EXPECT_EQ(physics.VolumeCount(), FLOOR_SIDE * FLOOR_SIDE + 3);
    EXPECT_EQ(physics_kit::heard, Strings{"Tile<-Stander"});
    EXPECT_NEAR(crate->transform.Position().y, 0.5f, 0.03f);
}
