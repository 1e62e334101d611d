#pragma once
// A list of parameterless listeners set on a scene object by scene data, fired synchronously in
// list order. Listeners bound to other objects hold handles, so a gone target is skipped.

#include "engine/core/Handle.h"

#include <functional>
#include <vector>

namespace engine {

class EditorEvent {
public:
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    // Binds a method of a scene object; the call is skipped once the object is gone.
    template <class T> void addListener(T* target, void (T::*method)()) {
        Handle<T> h(target);
        listeners_.push_back([h, method] {
            if (T* t = h.get()) (t->*method)();
        });
    }

    void invoke() const {
        auto snapshot = listeners_;
        for (auto& l : snapshot)
            l();
    }

    size_t size() const { return listeners_.size(); }
    void clear() { listeners_.clear(); }

private:
    std::vector<std::function<void()>> listeners_;
};

} // namespace engine
