#pragma once
// Copies of objects at run time: of a template file, or of a live object with
// its children and components. A copy keeps the local position, rotation and
// scale of what it copies, now under `parent` (nullptr = at the root), and
// its components wake once the whole copy stands, with references between
// copied objects pointing at the copies.
#include <string>

#include "engine/scene/TemplateRef.h"

namespace engine {

class SceneObject;

// nullptr (after logging why) when the template is missing or broken.
SceneObject* InstantiateTemplate(const std::string& name, SceneObject* parent = nullptr);
SceneObject* Instantiate(const TemplateRef& original, SceneObject* parent = nullptr);
// Only registered components are copied, field by field.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

}  // namespace engine
