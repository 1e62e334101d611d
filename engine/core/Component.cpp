/*
 * Ties a component to its GameObject and to the current Engine for its active state, messages and
 * routines. Either may be absent, and the methods then fall back to a null transform, an empty
 * name, an empty routine handle or no action.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() {
    // Normally off every list since it stopped being live; this covers the odd paths.
    Engine* e = Engine::current();
    // Any slot other than -1 counts, including the -2 of a component still waiting to join a list.
    for (int i = 0; i < kListCount; ++i)
        if (listSlots_[i] != -1 && e != nullptr) e->list(static_cast<ListId>(i)).remove(this);
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // The name is returned by reference, so the empty one has to outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_ != nullptr) gameObject_->hierarchyChanged();
    Engine* e = Engine::current();
    // The new flag is kept in any case; only the activation is left out while the engine is
    // constructing or the object is inactive.
    if (e == nullptr || gameObject_ == nullptr || e->constructing() || !gameObject_->activeInHierarchy())
        return;
    if (enabled)
        e->activate({this});
    else
        e->deactivate({this});
}

bool Component::receiveMessage(std::string_view message, const std::any& arg) {
    bool handled = false;
    // A handler may add handlers; walk by index over the count at the start.
    size_t n = handlers_.size();
    for (size_t i = 0; i < n && i < handlers_.size(); ++i) {
        if (handlers_[i].name == message) {
            // Called through a copy, because a handler that adds handlers can reallocate handlers_
            // and destroy the function being run.
            auto call = handlers_[i].call;
            call(arg);
            handled = true;
        }
    }
    return handled;
}

bool Component::handlesMessage(std::string_view message) const {
    for (auto& h : handlers_)
        if (h.name == message) return true;
    return false;
}

RoutineHandle Component::startRoutine(Routine routine) {
    Engine* e = Engine::current();
    if (e == nullptr) return {};
    return e->routines().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    if (Engine* e = Engine::current()) e->routines().stop(handle);
}

void Component::stopAllRoutines() {
    if (Engine* e = Engine::current()) e->routines().stopAll(this);
}

} // namespace engine
