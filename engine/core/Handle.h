#pragma once
// A reference that can outlive its target: it reads as none once the object is destroyed.

#include "engine/core/Object.h"

#include <type_traits>

namespace engine {

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) {
        if (object != nullptr) id_ = object->id();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : id_(other.id()) {}

    // The object, or nullptr once it is gone (or never was).
    T* get() const {
        Object* o = ObjectRegistry::find(id_);
        // The id came from a T (or something derived from it) and a freed slot never comes back
        // with the same generation, so the cast cannot meet another type.
        return static_cast<T*>(o);
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isNone() const { return get() == nullptr; }
    void reset() { id_ = {}; }
    ObjectId id() const { return id_; }
    bool operator==(const Handle& other) const { return id_ == other.id_; }

private:
    ObjectId id_;
};

} // namespace engine
