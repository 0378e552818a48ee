/*
 * Holds three process-wide tables: record types by name, the same types by C++ type, and enum
 * value names by C++ type. Registration during static initialisation fills them through Add and
 * AddEnumNames; later lookups hand out pointers into them, or nullptr when nothing matches. The
 * name table owns the record types, the type table only borrows them.
 */
#include "engine/scene/Records.h"

#include <map>

namespace engine {

namespace {

struct Tables {
    // std::less<> lets Find search with a string_view without building a std::string.
    std::map<std::string, std::unique_ptr<RecordType>, std::less<>> byName;
    std::map<std::type_index, RecordType*> byType;
    std::map<std::type_index, EnumNames> enums;
};

// Filled by static initialisers, so built on first use.
Tables& GetTables() {
    static Tables tables;
    return tables;
}

}  // namespace

const FieldBinding* RecordType::FindField(std::string_view field) const {
    for (const FieldBinding& f : fields) {
        if (f.name == field) return &f;
    }
    return nullptr;
}

RecordType& RecordRegistry::Add(RecordType type) {
    Tables& tables = GetTables();
    // Moved to the heap first, so that raw and the returned reference stay valid when ownership
    // passes into byName.
    auto stored = std::make_unique<RecordType>(std::move(type));
    RecordType* raw = stored.get();
    tables.byType[raw->type] = raw;
    tables.byName[raw->name] = std::move(stored);
    return *raw;
}

const RecordType* RecordRegistry::Find(std::string_view name) {
    const Tables& tables = GetTables();
    const auto it = tables.byName.find(name);
    return it == tables.byName.end() ? nullptr : it->second.get();
}

const RecordType* RecordRegistry::Find(std::type_index type) {
    const Tables& tables = GetTables();
    const auto it = tables.byType.find(type);
    return it == tables.byType.end() ? nullptr : it->second;
}

const int64_t* EnumNames::Value(std::string_view name) const {
    for (const auto& [n, v] : values) {
        if (n == name) return &v;
    }
    return nullptr;
}

// When two names share a value, the first one in the list is returned.
const std::string* EnumNames::Name(int64_t value) const {
    for (const auto& [n, v] : values) {
        if (v == value) return &n;
    }
    return nullptr;
}

std::string EnumNames::List() const {
    std::string list;
    for (const auto& [n, v] : values) list += (list.empty() ? "" : ", ") + n;
    return list;
}

void AddEnumNames(std::type_index type, EnumNames names) { GetTables().enums[type] = std::move(names); }

const EnumNames* FindEnumNames(std::type_index type) {
    const Tables& tables = GetTables();
    const auto it = tables.enums.find(type);
    return it == tables.enums.end() ? nullptr : &it->second;
}

}  // namespace engine
