#pragma once
// A template file (assets/templates/NAME.json) held by a field, to copy with
// Instantiate (Instantiate.h). Scene data gives its name or null.
#include <string>

#include "engine/scene/FieldCodec.h"

namespace engine {

struct TemplateRef {
    std::string name;
    bool IsSet() const { return !name.empty(); }
};

// Reading the template through once when the field is read reports a broken
// template as the scene loads, not when the game first copies it.
template <>
struct FieldCodec<TemplateRef> {
    static void Read(TemplateRef& value, const nlohmann::json& data, FieldReader& reader);
    static nlohmann::json Write(const TemplateRef& value, FieldWriter& writer);
};

}  // namespace engine
