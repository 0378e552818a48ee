#pragma once
// plankquiz --autoplay P: a bot plays the level through its UI as a person
// would. It presses the start control, and whenever the prompt is open it
// waits a human-like moment, types one of the prompt's answers (right with
// probability P, else a word that matches none) on the on-screen keys and
// confirms. It stops `linger` seconds after the succeeded or the failed page
// first came in.
#include "engine/core/Rng.h"
#include "engine/core/World.h"

class AutoPlayer : public engine::FrameSystem {
public:
    AutoPlayer(engine::World& world, float rightChance, unsigned long long seed, float linger = 2);

    void Tick(engine::FramePhase phase, float dt) override;
    // The level ended (succeeded or failed) and the linger has passed.
    bool Finished() const { return finished; }
    bool Succeeded() const { return succeeded; }

private:
    void Play(float dt);
    bool PromptOpen() const;
    void Answer();

    engine::World& world;
    float rightChance;
    float linger;
    engine::Rng rng;
    float pause = -1;
    float afterEnd = 0;
    bool started = false;
    bool ended = false;
    bool succeeded = false;
    bool finished = false;
};
