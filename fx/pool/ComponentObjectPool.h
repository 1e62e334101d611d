#pragma once
// Keeps given-back objects inactive in one first-in-first-out queue per key and hands them out
// again before making new copies; remembers which objects of each key are out.
//
// Items are held by handle: an object destroyed elsewhere, idle or out, is dropped (and an idle
// one logged) instead of being handed out again. An item already waiting in the queue is not
// queued a second time, so one object is never handed to two users.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "fx/pool/PoolableComponent.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ComponentObjectPool {
public:
    using Item = engine::Handle<PoolableComponent>;
    using Queue = std::deque<Item>;
    using List = std::vector<Item>;

    ComponentObjectPool();
    ~ComponentObjectPool();
    ComponentObjectPool(const ComponentObjectPool&) = delete;
    ComponentObjectPool& operator=(const ComponentObjectPool&) = delete;

    // Where given-back objects are re-parented; none: they stay where they are.
    engine::Handle<engine::GameObject> containerParent;

    // An active copy of the template: an idle one of its key, else a new one named like it.
    engine::GameObject* nextObjectThatMatches(engine::GameObject* sourceObject);
    // The oldest live idle object of the key, taken out of its queue, or none.
    engine::GameObject* nextObjectWithKey(std::string_view key);
    void returnObject(engine::GameObject* sourceObject);
    void returnObjects(const std::vector<engine::GameObject*>& objectsToReturn);
    // Every item out is deactivated and queued, without re-parenting and without OnEnterPool.
    void returnAllObjects();
    // Gives back every item out whose own object is still active.
    void returnInactiveObjects();
    int pooledObjectsCount(engine::GameObject* sourceObject);
    int activeObjectsCount(engine::GameObject* sourceObject);

    void enqueuePoolItem(PoolableComponent* item);
    void addActiveItem(PoolableComponent* item);
    void removeActiveItem(PoolableComponent* item);
    Queue& getPoolQueueWithKey(const std::string& key);
    List& getActiveListWithKey(const std::string& key);

    // What items hold to find their pool while it lives.
    std::weak_ptr<ComponentObjectPool*> lifeToken() const { return lifeToken_; }

private:
    PoolableComponent* poolableOf(engine::GameObject* object) const;
    static bool isLive(const Item& item);
    static void dropDead(List& list);

    std::map<std::string, Queue, std::less<>> objectPool;
    std::map<std::string, List, std::less<>> activeItems;
    std::shared_ptr<ComponentObjectPool*> lifeToken_;
};
