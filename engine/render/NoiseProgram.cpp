// The "Noise" compute program. Kernel 0, "CSMain", fills "Result" with fog
// density in 0..1 over a box of size x height x size texels: smooth value
// noise of three octaves, the lattice hashed with "seed", "noiseSize" lattice
// cells across the box.
#include <cmath>
#include <cstdint>

#include "engine/render/ComputeProgram.h"

namespace engine {

namespace {

// Hashes a lattice point to 0..1. Equal inputs give equal values, so neighbouring cells agree at
// shared corners. Unsigned arithmetic lets negative coordinates and overflow wrap, and the 24 bits
// kept fit a float exactly.
float Lattice(int x, int y, int z, uint32_t seed) {
    uint32_t h = seed * 0x27d4eb2du;
    h ^= static_cast<uint32_t>(x) * 0x8da6b343u;
    h ^= static_cast<uint32_t>(y) * 0xd8163841u;
    h ^= static_cast<uint32_t>(z) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

// The slope is zero at 0 and 1, which avoids creases at cell borders; 0.25 gives 0.0625 * 2.5 =
// 0.15625.
float Smooth(float t) { return t * t * (3 - 2 * t); }

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// Blends the cell's eight corners: along x, then y, in each of two z planes, then between the
// planes.
float ValueNoise(float x, float y, float z, uint32_t seed) {
    // A bare cast truncates towards zero; floor puts -0.5 in cell -1, keeping the fraction in
    // 0..1.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y)), iz = static_cast<int>(std::floor(z));
    const float fx = Smooth(x - ix), fy = Smooth(y - iy), fz = Smooth(z - iz);
    float plane[2];
    for (int dz = 0; dz < 2; ++dz) {
        const float low = Mix(Lattice(ix, iy, iz + dz, seed), Lattice(ix + 1, iy, iz + dz, seed), fx);
        const float high = Mix(Lattice(ix, iy + 1, iz + dz, seed), Lattice(ix + 1, iy + 1, iz + dz, seed), fx);
        plane[dz] = Mix(low, high, fy);
    }
    return Mix(plane[0], plane[1], fz);
}

void FogNoise(const ComputeThreadId& id, const ComputeArgs& args) {
    const int size = static_cast<int>(args.Float("size"));
    const int height = static_cast<int>(args.Float("height"));
    const ComputeBuffer* result = args.Buffer("Result");
    // Whole groups can overshoot the box: size 20 takes 3 groups of 8, and threads 20 to 23 return
    // here. An unset size reads as 0, so this also returns before the division by size.
    if (!result || id.x >= size || id.y >= height || id.z >= size) return;
    // The same layout as Texture3D: with size 16 and height 8, texel (1, 2, 3) is at 1 + 32 + 384
    // = 417.
    const long index = id.x + static_cast<long>(id.y) * size + static_cast<long>(id.z) * size * height;
    if (index >= result->Count()) return;
    const float cells = args.Float("noiseSize") / static_cast<float>(size);
    const uint32_t seed = static_cast<uint32_t>(static_cast<int64_t>(args.Float("seed")));
    float value = 0, amplitude = 0.5f, frequency = 1, total = 0;
    // The weights add up to 0.5 + 0.25 + 0.125 = 0.875, and dividing by that total brings the sum
    // back to 0..1.
    for (int octave = 0; octave < 3; ++octave) {
        value += amplitude * ValueNoise(id.x * cells * frequency, id.y * cells * frequency, id.z * cells * frequency, seed + octave);
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2;
    }
    result->Data()[static_cast<std::size_t>(index)] = value / total;
}

// Initialising this constant is what registers the program.
[[maybe_unused]] const bool registered = RegisterComputeProgram("Noise", {ComputeKernel{"CSMain", {8, 8, 8}, FogNoise}});

}  // namespace

}  // namespace engine
