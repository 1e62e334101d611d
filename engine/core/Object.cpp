/*
 * Hands out ids for live objects from a table of reusable slots. An Object's constructor takes a
 * slot through add() and its destructor gives it back through remove(). find() answers only while
 * the id's generation matches the slot's.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used, so a default ObjectId reads as none
    std::vector<uint32_t> freeList;
    size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

ObjectId ObjectRegistry::add(Object* object) {
    auto& r = registry();
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = object;
    ++r.live;
    return {index, r.slots[index].generation};
}

void ObjectRegistry::remove(ObjectId id) {
    auto& r = registry();
    if (id.index == 0 || id.index >= r.slots.size()) return;
    Slot& slot = r.slots[id.index];
    if (slot.generation != id.generation || slot.object == nullptr) return;
    slot.object = nullptr;
    // Ids already handed out stop matching here: once {5, 1} is removed, the next add() reuses
    // slot 5 as {5, 2} and find({5, 1}) gives null. A second remove() of {5, 1} does nothing.
    ++slot.generation;
    r.freeList.push_back(id.index);
    --r.live;
}

Object* ObjectRegistry::find(ObjectId id) {
    auto& r = registry();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t ObjectRegistry::liveCount() {
    return registry().live;
}

Object::Object() : id_(ObjectRegistry::add(this)) {}
Object::~Object() {
    ObjectRegistry::remove(id_);
}

} // namespace engine
