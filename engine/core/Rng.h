#pragma once
// One seedable random generator for the whole run, with its own draws so that
// both toolchains give the same numbers for the same seed.
#include <cstdint>

namespace engine {

class Rng {
public:
    explicit Rng(uint64_t seed = 1) { Seed(seed); }

    // Restarts the sequence.
    void Seed(uint64_t seed);
    // An integer from a to b - 1; equal bounds (or b < a) give a.
    int Range(int a, int b);
    // A float from a to b, both ends included.
    float Range(float a, float b);
    // A float from 0 to 1, both ends included.
    float Value01();
    // Raw 32 random bits.
    uint32_t NextU32();

private:
    uint64_t state = 0;
    uint64_t stream = 0;
};

// The run's generator (seeded by --seed).
Rng& Random();

}  // namespace engine
