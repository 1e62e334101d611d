/*
 * Gives a pooled item its key and its way home. assignPool stores the pool's life token, and
 * returnSelfToPool follows it back, or destroys the object when the token has expired.
 */
#include "fx/pool/PoolableComponent.h"

#include "engine/core/GameObject.h"
#include "fx/pool/ComponentObjectPool.h"

#include <cctype>

std::string PoolableComponent::poolKey() {
    // Once cached, the key survives a rename, so an item is taken off the same list it was put on.
    // "Spark" and "spark" share one key.
    if (!cachedKey_.empty()) return cachedKey_;
    std::string key = gameObject() ? gameObject()->name() : std::string();
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    cachedKey_ = key;
    return cachedKey_;
}

bool PoolableComponent::OnEnterPool(ComponentObjectPool*) {
    ++reuseIndex_;
    return true;
}

void PoolableComponent::OnExitPool(ComponentObjectPool*) {}

void PoolableComponent::assignPool(ComponentObjectPool* thePool) {
    myPool_ = thePool ? thePool->lifeToken() : std::weak_ptr<ComponentObjectPool*>();
}

ComponentObjectPool* PoolableComponent::myPool() const {
    auto token = myPool_.lock();
    return token ? *token : nullptr;
}

void PoolableComponent::returnSelfToPool() {
    engine::GameObject* object = gameObject();
    if (object == nullptr || object->isDestroyPending()) return;
    if (ComponentObjectPool* pool = myPool())
        pool->returnObject(object);
    else
        engine::destroy(object);
}
