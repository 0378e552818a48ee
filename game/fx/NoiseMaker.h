#pragma once
// Fills the fog's 3D noise texture by running the noise compute program; the
// space key refills it. The texture is made once per run and shared by every
// noise maker.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class ComputeProgram;
class Material;
class Texture3D;
}  // namespace engine

class NoiseMaker : public engine::Component {
public:
    std::shared_ptr<engine::ComputeProgram> computeShader;
    std::shared_ptr<engine::Material> fogMat;
    int size = 32;
    int height = 16;
    float noiseSize = 1;
    float seed = 0;

    void Update() override;
    void CreateTexture();
    void CreateTexture3D() {}
    static const std::shared_ptr<engine::Texture3D>& SharedTexture() { return tex3D; }

private:
    static std::shared_ptr<engine::Texture3D> tex3D;
};
