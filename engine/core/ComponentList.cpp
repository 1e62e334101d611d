/*
 * Keeps components in scene order and lets them join or leave during a walk. Each component stores
 * its own slot for the list: an index into items_, kPending or kAbsent, so contains needs no
 * search. While a walk runs the indices stay put: remove leaves a null and add queues in pending_.
 * finishWalk then closes the holes, sorts if the order is stale and inserts the queue.
 */
#include "engine/core/ComponentList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

constexpr int32_t kAbsent = -1;
constexpr int32_t kPending = -2;

int depthOf(const GameObject* o) {
    int depth = 0;
    for (; o != nullptr; o = o->parent())
        ++depth;
    return depth;
}

int64_t sceneRank(const GameObject* root) {
    const Scene* s = root->scene();
    if (s == nullptr) return INT64_MAX - 1;
    // The keep-alive scene of dontDestroyOnLoad objects comes after every loaded scene.
    return s->loadIndex() < 0 ? INT64_MAX : s->loadIndex();
}

} // namespace

// Lifts the deeper object to the other's depth, then both together until they share a parent, and
// compares the siblings found there. For root/x/y against root/z, y is lifted to x, and x is
// ranked against z.
bool sceneOrderBefore(const Component* a, const Component* b) {
    const GameObject* pa = a->gameObject();
    const GameObject* pb = b->gameObject();
    if (pa == pb) return a->orderSerial() < b->orderSerial();
    int da = depthOf(pa), db = depthOf(pb);
    // An object's own components come before those of everything below it.
    for (; da > db; --da)
        if ((pa = pa->parent()) == pb) return false;
    for (; db > da; --db)
        if ((pb = pb->parent()) == pa) return true;
    while (pa->parent() != pb->parent()) {
        pa = pa->parent();
        pb = pb->parent();
    }
    // Two different roots have no common parent, so their scenes decide first.
    if (pa->parent() == nullptr) {
        int64_t sa = sceneRank(pa), sb = sceneRank(pb);
        if (sa != sb) return sa < sb;
    }
    return pa->siblingRank() < pb->siblingRank();
}

// Clearing resets the members' slots, so a component destroyed later does not ask to be removed
// from this list.
ComponentList::~ComponentList() {
    clear();
}

int32_t& ComponentList::slotOf(Component* c) const {
    return c->listSlots_[static_cast<int>(id_)];
}

bool ComponentList::contains(const Component* c) const {
    return c->listSlots_[static_cast<int>(id_)] != kAbsent;
}

void ComponentList::add(Component* c) {
    if (slotOf(c) != kAbsent) return;
    if (walking_ > 0) {
        slotOf(c) = kPending;
        pending_.push_back(c);
        return;
    }
    insertSorted(c);
}

void ComponentList::remove(Component* c) {
    int32_t& slot = slotOf(c);
    if (slot == kAbsent) return;
    if (slot == kPending) {
        pending_.erase(std::find(pending_.begin(), pending_.end(), c));
    } else if (walking_ > 0) {
        items_[static_cast<size_t>(slot)] = nullptr;
        ++holes_;
    } else {
        items_.erase(items_.begin() + slot);
        // Removing B from A, B, C takes C from slot 2 to 1. The slot must keep its old value until
        // this is done.
        reslot(static_cast<size_t>(slot));
    }
    slot = kAbsent;
}

void ComponentList::reslot(size_t from) {
    for (size_t i = from; i < items_.size(); ++i)
        if (items_[i]) slotOf(items_[i]) = static_cast<int32_t>(i);
}

void ComponentList::insertSorted(Component* c) {
    if (sortedVersion_ != orderVersion_) prepare();
    // items_ must hold no nulls here, as sceneOrderBefore dereferences both sides.
    auto at = std::upper_bound(items_.begin(), items_.end(), c, sceneOrderBefore);
    size_t index = static_cast<size_t>(at - items_.begin());
    items_.insert(at, c);
    reslot(index);
}

void ComponentList::prepare() {
    if (walking_ > 0) return;
    if (holes_ > 0) {
        std::erase(items_, nullptr);
        holes_ = 0;
        reslot(0);
    }
    if (sortedVersion_ != orderVersion_) {
        sortedVersion_ = orderVersion_;
        std::stable_sort(items_.begin(), items_.end(), sceneOrderBefore);
        reslot(0);
    }
}

void ComponentList::finishWalk() {
    // prepare returns at once while walking_ is above 0, so the count must have dropped before
    // this.
    prepare();
    auto joined = std::move(pending_);
    pending_.clear();
    for (Component* c : joined) {
        slotOf(c) = kAbsent;
        insertSorted(c);
    }
}

std::vector<Component*> ComponentList::members() {
    prepare();
    std::vector<Component*> out;
    out.reserve(size());
    for (Component* c : items_)
        if (c) out.push_back(c);
    return out;
}

void ComponentList::clear() {
    for (Component* c : items_)
        if (c) slotOf(c) = kAbsent;
    for (Component* c : pending_)
        slotOf(c) = kAbsent;
    items_.clear();
    pending_.clear();
    holes_ = 0;
}

} // namespace engine
