#pragma once
// The scene a fuzz target's components live in: the caller's engine when one runs (the replay
// tests bring their layer's scene), else one of the fuzzer's own that lasts the process.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <memory>

namespace fuzzing {

inline engine::Engine& world() {
    static std::unique_ptr<engine::Engine> own;
    if (engine::Engine::current() == nullptr) {
        own = std::make_unique<engine::Engine>();
        own->step(1 / 60.f);
    }
    return *engine::Engine::current();
}

// A fresh component on its own object for one input; the object and whatever the component
// started (routines, panels) go with it.
template <class T> class Fresh {
public:
    explicit Fresh(const char* name) {
        world();
        object_ = engine::GameObject::create(name);
        component_ = object_->addComponent<T>();
    }
    ~Fresh() { engine::destroyImmediate(object_); }
    Fresh(const Fresh&) = delete;
    Fresh& operator=(const Fresh&) = delete;
    T& operator*() const { return *component_; }
    T* operator->() const { return component_; }

private:
    engine::GameObject* object_ = nullptr;
    T* component_ = nullptr;
};

} // namespace fuzzing
