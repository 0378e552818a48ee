#include "engine/core/Rng.h"

namespace engine {

// PCG32 (O'Neill): small, fast and identical on every platform.
void Rng::Seed(uint64_t seed) {
    state = 0;
    stream = (seed << 1u) | 1u;
    NextU32();
    state += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

uint32_t Rng::NextU32() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + stream;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

int Rng::Range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Multiply-shift keeps the draw unbiased enough for game use and exact across platforms.
    const uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32u;
    return static_cast<int>(a + static_cast<int64_t>(pick));
}

float Rng::Value01() {
    // 24 bits over 2^24 - 1 so that both 0 and 1 can come out.
    const uint32_t bits = NextU32() >> 8u;
    return static_cast<float>(bits) / 16777215.0f;
}

float Rng::Range(float a, float b) {
    const float t = Value01();
    if (t >= 1.0f) return b;
    return a + (b - a) * t;
}

Rng& Random() {
    static Rng rng(1);
    return rng;
}

}  // namespace engine
