/*
 * Recycles game objects by key. An object moves between two maps: nextObjectThatMatches takes it
 * from the idle queue in objectPool, or copies the template, and lists it in activeItems;
 * returnObject takes it off that list and queues it again. The idle_ flag on the item tells which
 * side it is on. Handles in both maps can go dead at any time, so entries are tested with isLive
 * before their objects are used.
 */
#include "fx/pool/ComponentObjectPool.h"

#include "engine/core/Templates.h"
#include "foundation/log/TDebug.h"

#include <algorithm>

using engine::GameObject;

// The token holds the pool's address and this is its owning reference. When the pool dies the
// token goes too, and the weak copies held by items then yield no pool.
ComponentObjectPool::ComponentObjectPool() : lifeToken_(std::make_shared<ComponentObjectPool*>(this)) {}

ComponentObjectPool::~ComponentObjectPool() = default;

bool ComponentObjectPool::isLive(const Item& item) {
    PoolableComponent* component = item.get();
    // Handles of objects already gone end here; the checks below catch those still waiting to be
    // destroyed, including through a parent.
    if (component == nullptr) return false;
    // A destroy waits for the end of the frame; an object on its way out counts as gone.
    for (const GameObject* o = component->gameObject(); o != nullptr; o = o->parent())
        if (o->isDestroyPending()) return false;
    GameObject* object = component->gameObject();
    if (object == nullptr) return false;
    // Also gone when only the component was destroyed (the lookup skips such components).
    auto parts = object->getComponents<PoolableComponent>();
    return std::find(parts.begin(), parts.end(), component) != parts.end();
}

void ComponentObjectPool::dropDead(List& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Item& item) { return !isLive(item); }),
               list.end());
}

PoolableComponent* ComponentObjectPool::poolableOf(GameObject* object) const {
    PoolableComponent* poolable = object->getComponent<PoolableComponent>();
    if (poolable == nullptr)
        TDebug::LogError(
            "[ComponentObjectPool] Universal Object Pool only works with types that inherit from "
            "PoolableComponent: [" +
            object->name() + "]");
    return poolable;
}

GameObject* ComponentObjectPool::nextObjectThatMatches(GameObject* sourceObject) {
    if (sourceObject == nullptr) return nullptr;
    PoolableComponent* source = poolableOf(sourceObject);
    if (source == nullptr) return nullptr;
    const std::string key = source->poolKey();

    GameObject* object = nextObjectWithKey(key);
    if (object == nullptr) {
        object = engine::Templates::instantiateCopy(sourceObject);
        if (object == nullptr) {
            TDebug::LogError("[ComponentObjectPool] Cannot make a copy of [" + sourceObject->name() + "]");
            return nullptr;
        }
        // The key comes from the name and is cached on first use, so the copy must be named before
        // addActiveItem asks for its key. Otherwise it could be filed apart from its template.
        object->setName(sourceObject->name());
    }
    object->setActive(true);

    PoolableComponent* item = object->getComponent<PoolableComponent>();
    if (item == nullptr) {
        // The template's builder left the root without its poolable part.
        poolableOf(object);
        return object;
    }
    // The item is not yet listed as out here, and a new copy has not been given its pool, so an
    // OnExitPool override should not give the item back.
    item->OnExitPool(this);
    item->assignPool(this);
    addActiveItem(item);
    return object;
}

GameObject* ComponentObjectPool::nextObjectWithKey(std::string_view key) {
    // A lookup with find leaves the map unchanged for an unknown key, where getPoolQueueWithKey
    // would add an empty queue.
    auto found = objectPool.find(key);
    if (found == objectPool.end()) return nullptr;
    Queue& queue = found->second;
    while (!queue.empty()) {
        Item item = queue.front();
        queue.pop_front();
        if (!isLive(item)) {
            TDebug::LogError("[ComponentObjectPool] Had trouble dequeing an pooled item for: " +
                             std::string(key));
            continue;
        }
        // A direct caller gets the object still inactive and not listed as out;
        // nextObjectThatMatches does both of those steps itself.
        item->idle_ = false;
        return item->gameObject();
    }
    return nullptr;
}

void ComponentObjectPool::returnObject(GameObject* sourceObject) {
    if (sourceObject == nullptr || sourceObject->isDestroyPending()) return;
    PoolableComponent* item = poolableOf(sourceObject);
    if (item == nullptr) return;
    if (item->idle_) {
        TDebug::LogWarning("[ComponentObjectPool] Ignoring a second give-back of an idle item: [" +
                           sourceObject->name() + "]");
        return;
    }
    if (GameObject* container = containerParent.get(); container != nullptr && !container->isDestroyPending())
        sourceObject->setParent(container);
    // Off the active list but not yet queued while OnEnterPool runs. A completion called there may
    // start the same effect again, and it must get another object, not this one.
    removeActiveItem(item);

    engine::Handle<PoolableComponent> alive(item);
    const bool keep = item->OnEnterPool(this);
    if (!alive) return; // OnEnterPool destroyed it outright
    if (keep)
        enqueuePoolItem(item);
    else
        engine::destroy(sourceObject);
}

void ComponentObjectPool::returnObjects(const std::vector<GameObject*>& objectsToReturn) {
    // Handles: giving one back may destroy another of the list.
    std::vector<engine::Handle<GameObject>> handles(objectsToReturn.begin(), objectsToReturn.end());
    for (auto& handle : handles)
        if (GameObject* object = handle.get()) returnObject(object);
}

void ComponentObjectPool::returnAllObjects() {
    for (auto& [key, list] : activeItems) {
        // enqueuePoolItem touches only the idle queues, so the lists can be walked while items
        // move. As OnEnterPool is skipped, a waiting completion is not run.
        for (Item& item : list)
            if (isLive(item) && !item->idle_) enqueuePoolItem(item.get());
        list.clear();
    }
    activeItems.clear();
}

void ComponentObjectPool::returnInactiveObjects() {
    // A snapshot: every give-back shortens the list being walked.
    std::vector<engine::Handle<GameObject>> toReturn;
    for (auto& [key, list] : activeItems)
        for (Item& item : list)
            if (isLive(item) && item->gameObject()->activeSelf()) toReturn.emplace_back(item->gameObject());
    for (auto& handle : toReturn)
        if (GameObject* object = handle.get()) returnObject(object);
}

int ComponentObjectPool::pooledObjectsCount(GameObject* sourceObject) {
    if (sourceObject == nullptr) return 0;
    PoolableComponent* source = poolableOf(sourceObject);
    if (source == nullptr) return 0;
    const Queue& queue = getPoolQueueWithKey(source->poolKey());
    // Dead entries are skipped but left in the queue: with three queued and one destroyed the
    // result is 2, and nextObjectWithKey discards the dead one when it reaches it.
    return static_cast<int>(std::count_if(queue.begin(), queue.end(), isLive));
}

int ComponentObjectPool::activeObjectsCount(GameObject* sourceObject) {
    if (sourceObject == nullptr) return 0;
    PoolableComponent* source = poolableOf(sourceObject);
    if (source == nullptr) return 0;
    List& list = getActiveListWithKey(source->poolKey());
    // Being live does not depend on being active, so a PoolableObject that switched itself off
    // still counts.
    dropDead(list);
    return static_cast<int>(list.size());
}

// Does not check idle_ itself: a caller must do so first, or the same object would be queued
// twice.
void ComponentObjectPool::enqueuePoolItem(PoolableComponent* item) {
    if (item == nullptr || item->gameObject() == nullptr) return;
    item->gameObject()->setActive(false);
    item->idle_ = true;
    getPoolQueueWithKey(item->poolKey()).emplace_back(item);
}

void ComponentObjectPool::addActiveItem(PoolableComponent* item) {
    if (item == nullptr) return;
    List& list = getActiveListWithKey(item->poolKey());
    // Pruning at each hand-out keeps objects destroyed elsewhere from piling up in the list.
    dropDead(list);
    list.emplace_back(item);
}

void ComponentObjectPool::removeActiveItem(PoolableComponent* item) {
    if (item == nullptr) return;
    List& list = getActiveListWithKey(item->poolKey());
    auto it = std::find(list.begin(), list.end(), Item(item));
    if (it != list.end()) list.erase(it);
    dropDead(list);
}

ComponentObjectPool::Queue& ComponentObjectPool::getPoolQueueWithKey(const std::string& key) {
    // Creates an empty queue for a new key. References into a std::map stay valid when other keys
    // are added.
    return objectPool[key];
}

ComponentObjectPool::List& ComponentObjectPool::getActiveListWithKey(const std::string& key) {
    return activeItems[key];
}
