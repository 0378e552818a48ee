/*
 * Registers the light's kind, colour, intensity and range as fields under their member names.
 */
#include "engine/render/Light.h"

#include "engine/scene/Reflect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light) {
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

}  // namespace engine
