/*
 * Registers the label's text, colour, character size and alignment as fields under their member
 * names.
 */
#include "engine/render/TextMesh.h"

#include "engine/scene/Reflect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TextMesh) {
    type.Field("text", &TextMesh::text)
        .Field("color", &TextMesh::color)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("alignment", &TextMesh::alignment);
}

}  // namespace engine
