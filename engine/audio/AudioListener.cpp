/*
 * Makes the component its world's listener on enable and withdraws it on disable or destruction,
 * but only while the system still points at this one, so that a listener enabled later keeps its
 * place.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Reflect.h"

namespace engine {

AudioListener::~AudioListener() {
    if (system && system->listenerComponent == this) system->listenerComponent = nullptr;
}

void AudioListener::OnEnable() {
    system = &AudioSystem::Of(GetWorld());
    system->listenerComponent = this;
}

void AudioListener::OnDisable() {
    if (system && system->listenerComponent == this) system->listenerComponent = nullptr;
}

ENGINE_REGISTER_COMPONENT(AudioListener) {}

}  // namespace engine
