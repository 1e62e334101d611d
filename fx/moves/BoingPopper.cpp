#include "fx/moves/BoingPopper.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "foundation/timing/AnimationHelper.h"

#include <cstdint>
#include <map>
#include <utility>

namespace {

struct Pop {
    engine::Handle<engine::Transform> theItem;
    float time = 0;
    engine::Vector3 startScale;
    engine::Vector3 midScale;
    uint64_t serial = 0;
    int phase = 0; // 1 swelling, 2 settling
    engine::RoutineHandle routine;
};

using Key = std::pair<uint32_t, uint32_t>;

Key keyOf(const engine::Transform* item) {
    return {item->id().index, item->id().generation};
}

// The transforms currently popping.
std::map<Key, Pop>& itemsPopping() {
    static std::map<Key, Pop> items;
    return items;
}

uint64_t nextSerial = 1;

bool routineRunning(engine::RoutineHandle handle) {
    engine::Engine* engine = engine::Engine::current();
    return handle && engine != nullptr && engine->routines().isRunning(handle);
}

// Entries whose object is gone can never finish and would only grow the set.
void forgetDestroyedItems() {
    auto& items = itemsPopping();
    for (auto it = items.begin(); it != items.end();) {
        if (it->second.theItem.get() == nullptr)
            it = items.erase(it);
        else
            ++it;
    }
}

Pop* findPop(const Key& key, uint64_t serial) {
    auto& items = itemsPopping();
    auto it = items.find(key);
    return it != items.end() && it->second.serial == serial ? &it->second : nullptr;
}

void setScale(const Key& key, uint64_t serial, float eased, bool swelling) {
    Pop* pop = findPop(key, serial);
    if (pop == nullptr) return;
    engine::Transform* item = pop->theItem.get();
    if (item == nullptr) return;
    const engine::Vector3& from = swelling ? pop->startScale : pop->midScale;
    const engine::Vector3& to = swelling ? pop->midScale : pop->startScale;
    item->setLocalScale(AnimationHelper::lerpNoClamp(from, to, eased));
}

void finish(const Key& key, uint64_t serial) {
    Pop* pop = findPop(key, serial);
    if (pop == nullptr) return;
    if (engine::Transform* item = pop->theItem.get()) item->setLocalScale(pop->startScale);
    itemsPopping().erase(key);
}

void settle(const Key& key, uint64_t serial) {
    Pop* pop = findPop(key, serial);
    if (pop == nullptr) return;
    pop->phase = 2;
    const engine::RoutineHandle routine = AnimationHelper::lerpMe(
        pop->time * 0.5f, [key, serial](float v) { setScale(key, serial, v, false); },
        [key, serial] { finish(key, serial); });
    pop = findPop(key, serial);
    if (pop == nullptr) return; // finished at once (no time)
    if (!routine) {
        // Nothing will run the second half: end the pop now rather than leave it swollen.
        finish(key, serial);
        return;
    }
    pop->routine = routine;
}

} // namespace

void BoingPopper::boingPop(engine::Transform* theItem, float scale, float time) {
    if (theItem == nullptr) return;
    forgetDestroyedItems();
    auto& items = itemsPopping();
    const Key key = keyOf(theItem);
    if (auto found = items.find(key); found != items.end()) {
        // A pop whose routine was cut off (its helper disabled or destroyed) would block the
        // object for good: put its scale back and start afresh. A running pop is left alone.
        if (routineRunning(found->second.routine)) return;
        theItem->setLocalScale(found->second.startScale);
        items.erase(found);
    }

    Pop pop;
    pop.theItem = theItem;
    pop.time = time;
    pop.startScale = theItem->localScale();
    pop.midScale = pop.startScale * scale;
    pop.serial = nextSerial++;
    pop.phase = 1;
    const uint64_t serial = pop.serial;
    items.emplace(key, pop);

    const engine::RoutineHandle routine = AnimationHelper::lerpMe(
        time * 0.5f, [key, serial](float v) { setScale(key, serial, v, true); },
        [key, serial] { settle(key, serial); });
    Pop* started = findPop(key, serial);
    if (started == nullptr || started->phase != 1) return; // already settling or done
    if (!routine) {
        // No AnimationHelper in the scene: the pop cannot run.
        itemsPopping().erase(key);
        return;
    }
    started->routine = routine;
}

bool BoingPopper::isPopping(const engine::Transform* theItem) {
    if (theItem == nullptr) return false;
    return itemsPopping().count(keyOf(theItem)) != 0;
}

void BoingPopper::clear() {
    itemsPopping().clear();
}
