/*
 * Registers the sprite, its colour and its size as fields under their member names.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Reflect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer) {
    type.Field("sprite", &SpriteRenderer::sprite).Field("color", &SpriteRenderer::color).Field("size", &SpriteRenderer::size);
}

}  // namespace engine
