#pragma once
// Puts the world's listener where its object is, every frame (the main
// camera carries one). The last one enabled is the listener.
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioListener : public Component {
public:
    ~AudioListener() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    AudioSystem* system = nullptr;
};

}  // namespace engine
