#pragma once
// The world's audio: its backend, the listener and the players. Made on first
// use with a backend from the factory (the simulated one unless the program
// installs another, as the desktop game does with OpenAL). Each frame it
// hands the game clock to the backend (FramePhase::Input) and, once the
// frame's moves and level changes are done, pushes the positions and group
// levels of the playing players (FramePhase::Draw).
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Spatial.h"
#include "engine/core/World.h"

namespace engine {

class AudioPlayer;
class AudioListener;
class SimulatedAudioBackend;

class AudioSystem : public FrameSystem {
public:
    using BackendFactory = std::function<std::unique_ptr<AudioBackend>()>;

    // The backend that worlds made from now on get; empty = simulated.
    static void SetBackendFactory(BackendFactory factory);
    // The audio of `world`, made on first use.
    static AudioSystem& Of(World& world);

    AudioSystem(World& world, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioBackend& Backend() { return *backend; }
    // The backend as the simulated one, or nullptr when it is another.
    SimulatedAudioBackend* Simulated();

    // Where sounds are heard from, in world space. An enabled AudioListener
    // component (on the main camera) sets it every frame instead.
    void SetListener(const Vec3& position, const Quat& rotation);
    const Listener& GetListener() const { return listener; }

    void Tick(FramePhase phase, float dt) override;

private:
    friend class AudioPlayer;
    friend class AudioListener;
    void Add(AudioPlayer* player);
    void Remove(AudioPlayer* player);

    World& world;
    std::unique_ptr<AudioBackend> backend;
    Listener listener;
    std::vector<AudioPlayer*> players;
    // The listener component that follows its object, if one is enabled.
    AudioListener* listenerComponent = nullptr;
};

}  // namespace engine
