#pragma once
// The tables behind the reflection builder for what is not a component:
// plain records (structs held by value in fields) and data assets, plus the
// names of registered enums. Components live in core's TypeRegistry.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace engine {

class Asset;

// A plain record or a data asset type.
struct RecordType {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldBinding> fields;
    // Set for data assets only.
    std::function<std::shared_ptr<Asset>()> createAsset;

    const FieldBinding* FindField(std::string_view field) const;
};

class RecordRegistry {
public:
    // Adds or replaces a type; returns the stored entry.
    static RecordType& Add(RecordType type);
    static const RecordType* Find(std::string_view name);
    static const RecordType* Find(std::type_index type);
};

// Scene data may name the values of a registered enum.
struct EnumNames {
    std::string typeName;
    std::vector<std::pair<std::string, int64_t>> values;

    // The value of a name, or nullptr.
    const int64_t* Value(std::string_view name) const;
    // The name of a value, or nullptr.
    const std::string* Name(int64_t value) const;
    // "Easy, Normal, Hard", for error messages.
    std::string List() const;
};

void AddEnumNames(std::type_index type, EnumNames names);
// nullptr for an enum registered without names.
const EnumNames* FindEnumNames(std::type_index type);

}  // namespace engine
