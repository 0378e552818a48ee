#include "engine/scene/TemplateRef.h"

#include <set>

#include "engine/scene/ObjectPlan.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

// Templates whose check has begun: done ones are not read again, and one that
// names itself (a plank that spawns planks) is not checked forever.
std::set<std::string>& CheckedTemplates() {
    static std::set<std::string> checked;
    return checked;
}

}  // namespace

void FieldCodec<TemplateRef>::Read(TemplateRef& value, const nlohmann::json& data, FieldReader& reader) {
    if (data.is_null()) {
        value.name.clear();
        return;
    }
    if (!data.is_string()) reader.Fail("expected a template name or null, got " + DescribeJson(data));
    const std::string name = data.get<std::string>();
    std::string error;
    const std::shared_ptr<const JsonFile> file = FindTemplateFile(name, error);
    if (!file) reader.Fail(error);
    if (CheckedTemplates().insert(file->path).second) {
        try {
            ReadTemplatePlan(*file);
        } catch (const LoadError& e) {
            CheckedTemplates().erase(file->path);
            reader.Fail(std::string("template ") + name + ": " + e.what());
        }
    }
    value.name = name;
}

nlohmann::json FieldCodec<TemplateRef>::Write(const TemplateRef& value, FieldWriter&) {
    return value.IsSet() ? nlohmann::json(value.name) : nlohmann::json(nullptr);
}

}  // namespace engine
