#pragma once
// A particle emitter simulated on the CPU, so effects such as confetti run the
// same headless and in the renderer: particles are born at `rate` per second
// (plus `burst` at each Play) while emission is on, fly from the object's
// position with a random velocity inside a cone around its up axis, fall with
// `gravity`, spin, and die after their lifetime. Switching emission off lets
// the living ones finish.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rng.h"

namespace engine {

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    Color color{1, 1, 1, 1};
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    float spin = 0;
    float angle = 0;
};

class ParticleSystem : public Component {
public:
    bool playOnAwake = true;
    bool emitting = true;
    float rate = 30;
    int burst = 0;
    float lifetimeMin = 1.5f;
    float lifetimeMax = 3;
    float speedMin = 3;
    float speedMax = 6;
    // Half-angle of the cone the particles leave in, degrees around local up.
    float coneAngle = 35;
    float gravity = 4;
    float sizeMin = 0.08f;
    float sizeMax = 0.16f;
    std::vector<Color> colors{{1, 0.3f, 0.3f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.7f, 1, 1}, {0.4f, 0.9f, 0.4f, 1}};
    int maxParticles = 400;
    int seed = 1;

    void Awake() override;
    void Update() override;

    // Starts emitting and releases the burst.
    void Play();
    void SetEmission(bool on) { emitting = on; }
    bool IsEmitting() const { return emitting; }
    const std::vector<Particle>& Particles() const { return particles; }

private:
    void Emit(int count);

    std::vector<Particle> particles;
    float pending = 0;
    Rng rng;
};

}  // namespace engine
