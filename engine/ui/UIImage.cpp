/*
 * Registers the image's colour, sprite name and hit flag as reflected fields.
 */
#include "engine/ui/UIImage.h"

#include "engine/scene/Reflect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIImage) {
    type.Field("color", &UIImage::color).Field("sprite", &UIImage::sprite).Field("raycastTarget", &UIImage::raycastTarget);
}

}  // namespace engine
