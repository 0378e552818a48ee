#pragma once
// Frame time of the run. The world advances it once per frame; everyone else reads it.

namespace engine {

// Seconds of game time per physics step.
constexpr float FIXED_STEP = 0.02f;
// A longer stall (a dragged window, a paused tab) counts as this much frame time.
constexpr float MAX_FRAME_TIME = 1.0f / 3.0f;

struct Time {
    // Scaled seconds of the last frame (0 while timeScale is 0).
    float deltaTime = 0;
    // Real seconds of the last frame, clamped to MAX_FRAME_TIME.
    float unscaledDeltaTime = 0;
    // Scaled seconds since the run began.
    double time = 0;
    // Real seconds since the run began.
    double unscaledTime = 0;
    // 1 = normal speed, 0 freezes game time.
    float timeScale = 1;
    // Seconds of game time per physics step.
    float fixedDeltaTime = FIXED_STEP;
    // Frames begun so far; the first frame is 1.
    long frameCount = 0;
};

// The current world's clock.
Time& GetTime();

}  // namespace engine
