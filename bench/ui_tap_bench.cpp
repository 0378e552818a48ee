// What a tap costs: finding the canvases and the object under the finger,
// with the same small UI in scenes of different sizes. The world keeps the
// canvases in a list, so the scene's size must not show in the time.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UIRect.h"

using namespace engine;

// One canvas with a button, beside `range(0)` plain objects (planks, props) in
// nests of ten; one iteration is one raycast at the button.
static void BM_TapInASceneOf(benchmark::State& state) {
    World world;
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<UIRect>();
    SceneObject* button = world.CreateObject("Button", canvas);
    button->AddComponent<UIRect>()->sizeDelta = {200, 200};
    button->AddComponent<UIImage>();
    SceneObject* nest = nullptr;
    for (long i = 0; i < state.range(0); ++i) nest = world.CreateObject("Prop", i % 10 == 0 ? nullptr : nest);
    const Vec2 middle = canvas->GetComponent<Canvas>()->CanvasToScreen(canvas->GetComponent<Canvas>()->Size() * 0.5f);
    for (auto _ : state) benchmark::DoNotOptimize(RaycastUi(world, middle));
}
BENCHMARK(BM_TapInASceneOf)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
