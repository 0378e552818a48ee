/*
 * Runs a particle effect from birth to death. Awake must come first, as it seeds the random
 * numbers, and it may release the first burst. Update then moves the living particles, removes the
 * dead and turns the rate into births. Bursts and steady births both go through Emit, which keeps
 * the limit and draws its random numbers in a fixed order.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Reflect.h"

namespace engine {

void ParticleSystem::Awake() {
    // Its own numbers: effects never shift the game's random sequence.
    rng.Seed(static_cast<uint64_t>(seed));
    // Emit stops at maxParticles, so the vector does not reallocate unless that limit is raised
    // later.
    particles.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    if (playOnAwake && emitting) Emit(burst);
}

void ParticleSystem::Play() {
    emitting = true;
    Emit(burst);
}

// Births over the limit are dropped, not queued, since Update has already taken them out of
// pending.
void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        Particle p;
        p.position = t.Position();
        const float yaw = rng.Range(0.0f, 360.0f) * DEG_TO_RAD;
        const float tilt = rng.Range(0.0f, coneAngle) * DEG_TO_RAD;
        // A unit vector around local up: a tilt of 0 gives (0, 1, 0), and larger tilts lean
        // towards the yaw direction.
        const Vec3 local(std::sin(tilt) * std::cos(yaw), std::cos(tilt), std::sin(tilt) * std::sin(yaw));
        p.velocity = t.TransformDirection(local) * rng.Range(speedMin, speedMax);
        p.lifetime = rng.Range(lifetimeMin, lifetimeMax);
        p.size = rng.Range(sizeMin, sizeMax);
        p.spin = rng.Range(-360.0f, 360.0f);
        // An empty list leaves the particle white.
        if (!colors.empty()) p.color = colors[static_cast<size_t>(rng.Range(0, static_cast<int>(colors.size())))];
        particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    const float dt = GetTime().deltaTime;
    for (Particle& p : particles) {
        p.age += dt;
        // Velocity changes before position, so this frame's gravity already affects this frame's
        // move.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // The dead go before the births below, which frees their places under the limit in the same
    // frame.
    particles.erase(std::remove_if(particles.begin(), particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
    if (!emitting) return;
    // Carries fractions between frames: at rate 30 and a dt of 0.02 each frame adds 0.6, so the
    // first births none and the second, at 1.2, births one and keeps 0.2.
    pending += rate * dt;
    const int born = static_cast<int>(pending);
    pending -= static_cast<float>(born);
    Emit(born);
}

ENGINE_REGISTER_COMPONENT(ParticleSystem) {
    type.Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("emitting", &ParticleSystem::emitting)
        .Field("rate", &ParticleSystem::rate)
        .Field("burst", &ParticleSystem::burst)
        .Field("lifetimeMin", &ParticleSystem::lifetimeMin)
        .Field("lifetimeMax", &ParticleSystem::lifetimeMax)
        .Field("speedMin", &ParticleSystem::speedMin)
        .Field("speedMax", &ParticleSystem::speedMax)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("sizeMin", &ParticleSystem::sizeMin)
        .Field("sizeMax", &ParticleSystem::sizeMax)
        .Field("colors", &ParticleSystem::colors)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("seed", &ParticleSystem::seed)
        .Method("Play", &ParticleSystem::Play)
        .Method("SetEmission", &ParticleSystem::SetEmission);
}

}  // namespace engine
