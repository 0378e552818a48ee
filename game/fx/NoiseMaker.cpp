/*
 * Computes noise on the graphics processor, reads it back and writes it into a 3D texture shared
 * by all instances. CreateTexture does the whole round trip in one call, either from the space key
 * or when called directly.
 */
#include "fx/NoiseMaker.h"

#include <vector>

#include "engine/input/Keys.h"
#include "engine/render/ComputeProgram.h"
#include "engine/render/Material.h"
#include "engine/render/Texture3D.h"
#include "engine/scene/Reflect.h"

std::shared_ptr<engine::Texture3D> NoiseMaker::tex3D;

void NoiseMaker::Update() {
    if (engine::Keys(&GetWorld()).GetKeyDown(engine::Key::Space)) CreateTexture();
}

void NoiseMaker::CreateTexture() {
    // The first caller's size and height fix the shared texture's dimensions; later calls refill
    // the same texture.
    if (!tex3D) tex3D = std::make_shared<engine::Texture3D>(size, height, size);
    if (fogMat) fogMat->SetTexture("_Noise", tex3D);
    engine::ComputeBuffer buffer(size * size * height);
    if (computeShader) {
        const int kernel = 0;
        computeShader->SetBuffer(kernel, "Result", buffer);
        computeShader->SetFloat("size", static_cast<float>(size));
        computeShader->SetFloat("height", static_cast<float>(height));
        computeShader->SetFloat("seed", seed);
        computeShader->SetFloat("noiseSize", noiseSize);
        // Counts are in groups: 32 by 16 by 32 becomes 4 by 2 by 4. The integer division drops
        // remainders, so keep both dimensions multiples of 8.
        computeShader->Dispatch(kernel, size / 8, height / 8, size / 8);
    }
    std::vector<float> values;
    buffer.GetData(values);
    std::vector<engine::Color> colors;
    colors.reserve(values.size());
    // The noise goes into the red channel alone; the other channels stay zero.
    for (float v : values) colors.emplace_back(v, 0.0f, 0.0f, 0.0f);
    tex3D->SetPixels(colors);
    tex3D->Apply();
}

ENGINE_REGISTER_COMPONENT(NoiseMaker) {
    type.Field("computeShader", &NoiseMaker::computeShader)
        .Field("fogMat", &NoiseMaker::fogMat)
        .Field("size", &NoiseMaker::size)
        .Field("height", &NoiseMaker::height)
        .Field("noiseSize", &NoiseMaker::noiseSize)
        .Field("seed", &NoiseMaker::seed)
        .Method("CreateTexture", &NoiseMaker::CreateTexture);
}
