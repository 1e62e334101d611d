#pragma once
// A poolable object that switches itself off a while after it was handed out. It is not given
// back: it stays counted as out, inactive, until someone returns it.

#include "fx/pool/PoolableComponent.h"

class PoolableObject : public PoolableComponent {
public:
    // Seconds; 0 or less keeps the object on.
    float timeToLive = -1;

    void OnExitPool(ComponentObjectPool* pool) override;
};
