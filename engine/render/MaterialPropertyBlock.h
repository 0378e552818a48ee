#pragma once
// Values a renderer draws with on top of its material, without a material of
// its own: named floats and colours (vectors are kept as colours).
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    void SetColor(const std::string& name, const Color& value) { colors[name] = value; }
    // 0 and transparent black for names never set.
    float GetFloat(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    bool HasColor(const std::string& name) const { return colors.count(name) != 0; }
    bool Empty() const { return floats.empty() && colors.empty(); }

private:
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
};

}  // namespace engine
