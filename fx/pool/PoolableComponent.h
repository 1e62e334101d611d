#pragma once
// Base of everything an object pool can hold: it sits on the root of a template and of every
// copy, names the pool key and hears when the object leaves and enters a pool.
//
// The pool is remembered weakly: an item that outlives its pool destroys itself when given back
// instead of reaching into a pool that is gone.

#include "engine/core/Component.h"

#include <memory>
#include <string>

class ComponentObjectPool;

class PoolableComponent : public engine::Component {
public:
    // The cached key, else the object's name lower-cased (a copy is named like its template, so
    // template and copies share it).
    virtual std::string poolKey();
    // Given back: true keeps the item for reuse, false has it destroyed.
    virtual bool OnEnterPool(ComponentObjectPool* pool);
    // Handed out, after its object was activated.
    virtual void OnExitPool(ComponentObjectPool* pool);

    void assignPool(ComponentObjectPool* thePool);
    // The pool the item came from, or none (never taken, or the pool is gone).
    ComponentObjectPool* myPool() const;
    // Back to its pool, or destroyed when it has none.
    void returnSelfToPool();

    int reuseIndex() const { return reuseIndex_; }
    const std::string& cachedKey() const { return cachedKey_; }
    // True while the item waits in a pool's queue.
    bool isIdle() const { return idle_; }

protected:
    std::string cachedKey_;
    int reuseIndex_ = 0;

private:
    friend class ComponentObjectPool;
    std::weak_ptr<ComponentObjectPool*> myPool_;
    bool idle_ = false;
};
