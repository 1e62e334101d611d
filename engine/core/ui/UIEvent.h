#pragma once
// A UI event (a button's onClick, a slider's onValueChanged) with two kinds of listeners:
// persistent ones that scene data sets up, and runtime ones that code adds and removes.
// removeAllListeners() removes only the runtime ones, as scene wiring must survive it.
// invoke() calls the persistent listeners first, in order, then the runtime ones; a listener
// added or removed while the event runs takes effect from the next invoke.
//
// A persistent listener names a target object and a method: the method is delivered to the
// target as a message (see Message.h), with a fixed argument or, without one, the event's
// argument. Or it is a callback bound to a target that only runs while the target exists.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

template <class... Args> class UIEvent {
public:
    using Callback = std::function<void(Args...)>;

    int addListener(Callback callback) { return runtime_.connect(std::move(callback)); }
    void removeListener(int token) { runtime_.disconnect(token); }
    void removeAllListeners() { runtime_.disconnectAll(); }
    size_t runtimeListenerCount() const { return runtime_.size(); }

    void addPersistentListener(GameObject* target, std::string method, std::any argument = {}) {
        Persistent p;
        p.target = Handle<Object>(target);
        p.object = Handle<GameObject>(target);
        p.method = std::move(method);
        p.argument = std::move(argument);
        p.hasArgument = p.argument.has_value();
        persistent_.push_back(std::move(p));
    }
    void addPersistentListener(const Object* target, std::string method, Callback callback) {
        Persistent p;
        p.target = Handle<Object>(target);
        p.method = std::move(method);
        p.callback = std::move(callback);
        persistent_.push_back(std::move(p));
    }
    int persistentEventCount() const { return static_cast<int>(persistent_.size()); }
    std::string persistentMethodName(int index) const {
        return valid(index) ? persistent_[index].method : std::string{};
    }
    Object* persistentTarget(int index) const {
        return valid(index) ? persistent_[index].target.get() : nullptr;
    }
    void setPersistentListenerEnabled(int index, bool enabled) {
        if (valid(index)) persistent_[index].enabled = enabled;
    }

    void invoke(Args... args) {
        // A listener may destroy the event's owner (a button whose click loads another scene):
        // then nothing of this event is touched again.
        const std::weak_ptr<int> alive = alive_;
        auto snapshot = persistent_;
        for (auto& p : snapshot) {
            if (!p.enabled) continue;
            if (p.callback) {
                if (p.target.get() != nullptr) p.callback(args...);
                continue;
            }
            GameObject* go = p.object.get();
            if (go == nullptr) continue;
            std::any arg = p.hasArgument ? p.argument : firstArgument(args...);
            bool handled = false;
            for (auto& c : go->components())
                handled = handled || c->handlesMessage(p.method);
            if (!handled) {
                Log::warning("UIEvent: " + go->name() + " has no handler for " + p.method);
                continue;
            }
            go->sendMessage(p.method, arg, MessageOptions{true});
        }
        if (alive.expired()) return;
        runtime_.emit(args...);
    }

private:
    struct Persistent {
        Handle<Object> target;
        Handle<GameObject> object;
        std::string method;
        std::any argument;
        bool hasArgument = false;
        Callback callback;
        bool enabled = true;
    };
    bool valid(int index) const { return index >= 0 && index < static_cast<int>(persistent_.size()); }
    static std::any firstArgument() { return {}; }
    template <class A, class... Rest> static std::any firstArgument(const A& a, const Rest&...) {
        return std::any(a);
    }

    std::vector<Persistent> persistent_;
    Signal<Args...> runtime_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace engine
