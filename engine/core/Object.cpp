#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

// Slot 0 is never used, so a zero index means "no handle".
struct HandleTable {
    std::vector<Slot> slots = std::vector<Slot>(1);
    uint32_t freeHead = 0;
};

// Never destroyed: objects kept in caches of static lifetime (the plans of
// scenes and templates) may be destroyed at exit after any other static.
HandleTable& Table() {
    static HandleTable* const table = new HandleTable;
    return *table;
}

}  // namespace

Object::Object() {
    HandleTable& table = Table();
    if (table.freeHead) {
        handleIndex = table.freeHead;
        table.freeHead = table.slots[handleIndex].nextFree;
    } else {
        handleIndex = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[handleIndex];
    slot.object = this;
    handleGeneration = slot.generation;
}

Object::~Object() {
    HandleTable& table = Table();
    Slot& slot = table.slots[handleIndex];
    slot.object = nullptr;
    // A new generation makes every old handle to this slot read as gone.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    slot.nextFree = table.freeHead;
    table.freeHead = handleIndex;
}

Object* Object::Lookup(uint32_t index, uint32_t generation) {
    const HandleTable& table = Table();
    if (index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace engine
