/*
 * Makes a world's audio system on demand and drives its backend, listener and players through the
 * frame. The world owns the system, while players and the listener component hold plain pointers
 * to it, which the destructor clears. Tick hands over the clock in Input; in Draw it places the
 * listener and then syncs the players.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SimulatedAudioBackend.h"

namespace engine {

namespace {

// A static inside the function is built on first use, so a factory can be installed even while
// other files' globals are still being initialised.
AudioSystem::BackendFactory& Factory() {
    static AudioSystem::BackendFactory factory;
    return factory;
}

}  // namespace

void AudioSystem::SetBackendFactory(BackendFactory factory) { Factory() = std::move(factory); }

AudioSystem& AudioSystem::Of(World& world) {
    if (AudioSystem* found = world.FindSystem<AudioSystem>()) return *found;
    std::unique_ptr<AudioBackend> backend = Factory() ? Factory()() : nullptr;
    // Covers both no factory and a factory that returned null, so the system starts with a backend
    // in either case.
    if (!backend) backend = std::make_unique<SimulatedAudioBackend>();
    return world.Own(std::make_unique<AudioSystem>(world, std::move(backend)), {FramePhase::Input, FramePhase::Draw});
}

// In the body `backend` alone would be the parameter, which is null after the move; hence
// `this->backend`.
AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend) : world(world), backend(std::move(backend)) {
    // Voices started before the first frame measure from the clock as it is now.
    this->backend->Advance(world.GetTime().time);
    this->backend->SetListener(listener.position, listener.rotation);
}

AudioSystem::~AudioSystem() {
    // Players can outlive the system. With their links cleared, their destructors touch neither
    // the system nor the voices, which go with the backend.
    for (AudioPlayer* player : players) {
        player->system = nullptr;
        player->voice = NO_VOICE;
    }
    if (listenerComponent) listenerComponent->system = nullptr;
}

SimulatedAudioBackend* AudioSystem::Simulated() { return dynamic_cast<SimulatedAudioBackend*>(backend.get()); }

void AudioSystem::SetListener(const Vec3& position, const Quat& rotation) {
    listener.position = position;
    listener.rotation = rotation;
    backend->SetListener(position, rotation);
}

void AudioSystem::Add(AudioPlayer* player) { players.push_back(player); }

void AudioSystem::Remove(AudioPlayer* player) { players.erase(std::remove(players.begin(), players.end(), player), players.end()); }

void AudioSystem::Tick(FramePhase phase, float) {
    if (phase == FramePhase::Input) {
        backend->Advance(world.GetTime().time);
        return;
    }
    if (phase != FramePhase::Draw) return;
    // With no enabled listener component, the pose last given to SetListener stays in force.
    if (listenerComponent && listenerComponent->IsActiveAndEnabled()) {
        const Transform& t = listenerComponent->GetTransform();
        SetListener(t.Position(), t.Rotation());
    }
    for (AudioPlayer* player : players) {
        if (player->IsActiveAndEnabled()) player->Sync();
    }
}

}  // namespace engine
