/*
 * Drives the frame loop and the component lifecycle. A step advances the clock, then walks the
 * live lists in a fixed order, with routines, render hooks and due destroys in between. activate
 * and deactivate move components in and out of those lists, while the flags awoken_, enableSent_
 * and started_ on a component keep its hooks from repeating. Hooks can destroy objects, so the
 * lifecycle code holds handles and looks its target up again after a call. Destroy requests wait
 * as ids until flushDestroys passes them to destroyNow.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
    for (int i = 0; i < kListCount; ++i)
        lists_[static_cast<size_t>(i)] = std::make_unique<ComponentList>(static_cast<ListId>(i));
    g_current = this;
    Input::reset();
}

Engine::~Engine() {
    clock_.isPlaying = false;
    // Scenes shut down while the scheduler and the lists can still be used; the lists drop their
    // remaining pointers last.
    scenes_.shutdown();
    routines_.clear();
    for (auto& l : lists_)
        l->clear();
    // If another engine was constructed since, it is the current one and must stay so.
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() {
    return g_current;
}

double Engine::realtime() const {
    // Without a real clock the value advances once per step, so it stays constant within a frame.
    return realClock_ ? realClock_() : clock_.unscaledTime;
}

// The result is a separate vector, so roots may be added or removed while a caller walks it, but
// its raw pointers do not notice a destroyed object.
std::vector<GameObject*> Engine::allRootObjects() const {
    std::vector<GameObject*> out;
    for (Scene* s : scenes_.loadedScenes())
        for (auto& r : s->roots_)
            out.push_back(r.get());
    return out;
}

void Engine::step(float dt) {
    if (dt < 0) dt = 0;
    clock_.isPlaying = true;
    // Counted before the scene loads: a component attached during this step carries this frame's
    // number, and runUpdates starts it in the next frame at the earliest.
    clock_.frameCount++;
    clock_.unscaledDeltaTime = dt;
    // With dt 0.02 and timeScale 0.5, time gains 0.01 and unscaledTime gains 0.02.
    clock_.deltaTime = dt * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.unscaledTime += dt;

    scenes_.processPendingLoads();
    Input::beginFrame();
    runFixedUpdates();
    runUpdates();
    routines_.runFrameStep();
    runLateUpdates();
    if (render_) render_();
    routines_.runEndOfFrameStep();
    flushDestroys();
    if (present_) present_();
}

void Engine::collectComponents() {
    // The list is rebuilt only between passes; a pass in progress keeps walking the old one.
    if (collectedVersion_ == structureVersion_ || walking_ > 0) return;
    frameComponents_.clear();
    for (GameObject* root : allRootObjects()) {
        // Depth-first, children in order; transforms have no per-frame hooks.
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            for (size_t i = 1; i < o->components_.size(); ++i)
                frameComponents_.emplace_back(o->components_[i].get(), o->components_[i]->id());
            // Pushed last to first, so the first child is popped next and its subtree comes before
            // its siblings.
            for (size_t i = o->children_.size(); i-- > 0;)
                stack.push_back(o->children_[i].get());
        }
    }
    collectedVersion_ = structureVersion_;
}

void Engine::runFixedUpdates() {
    const double step = Time::fixedDeltaTime();
    int guard = 0;
    // With a step of 0.02 and 0.05 to catch up, two steps run and 0.01 carries over to the next
    // frame. The 1e-9 keeps rounding in the summed times from delaying a step that is due. At most
    // 8 steps run per frame: after a gap of 1 second they cover 0.16, and the line below the loop
    // drops the rest.
    while (clock_.fixedTime + step <= clock_.time + 1e-9 && guard++ < 8) {
        clock_.fixedTime += step;
        list(ListId::FixedUpdate).forEach([](Component* c) {
            // Components are listed when enabled, but this pass comes before the start pass, so
            // some may not have started.
            if (c->started_ && c->isActiveAndEnabled()) c->fixedUpdate();
        });
    }
    // A long stall does not replay minutes of fixed steps.
    if (clock_.fixedTime + step <= clock_.time) clock_.fixedTime = clock_.time;
}

void Engine::runUpdates() {
    const uint64_t frame = clock_.frameCount;
    ComponentList& starting = list(ListId::Start);
    // A component that fails the test stays in the list and is tried again next frame; one that
    // starts here gets its first update in the pass below.
    starting.forEach([frame, &starting](Component* c) {
        if (!c->started_ && c->createdFrame_ < frame && c->awoken_ && !c->destroyPending_ &&
            c->isActiveAndEnabled()) {
            // Marked and removed before the call, so a start() that disables and enables its own
            // component does not list it for a second start.
            c->started_ = true;
            starting.remove(c);
            c->start();
        }
    });
    list(ListId::Update).forEach([](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->update();
    });
}

void Engine::runLateUpdates() {
    list(ListId::LateUpdate).forEach([](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->lateUpdate();
    });
}

void Engine::queueAwake(Component* component) {
    pendingAwake_.emplace_back(component);
}

void Engine::endConstruction() {
    // Constructions nest; only the outermost end wakes the queued components.
    if (--constructionDepth_ > 0) return;
    // The queue is emptied before any awake runs, because an awake may begin a construction that
    // queues its own components.
    auto queued = std::move(pendingAwake_);
    pendingAwake_.clear();
    std::vector<Component*> list;
    // Components on inactive objects drop out here and are awakened when setActive turns the
    // object on.
    for (auto& h : queued)
        if (Component* c = h.get(); c && c->gameObject()->activeInHierarchy()) list.push_back(c);
    activate(list);
}

void Engine::activate(const std::vector<Component*>& components) {
    std::vector<Handle<Component>> handles(components.begin(), components.end());
    for (auto& h : handles) {
        Component* c = h.get();
        if (c == nullptr || c->destroyPending_ || !c->gameObject()->activeInHierarchy()) continue;
        // awake and onEnable run back to back per component, so a later component in the list may
        // not be awake yet during an earlier one's onEnable. A disabled component still gets its
        // awake.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
            c = h.get();
            if (c == nullptr) continue;
        }
        // Tested again because awake may have disabled the component, deactivated its object or
        // triggered a nested activate that already sent onEnable.
        if (c->enabled_ && !c->enableSent_ && c->gameObject()->activeInHierarchy()) {
            c->enableSent_ = true;
            enlist(c);
            c->onEnable();
        }
    }
}

void Engine::deactivate(const std::vector<Component*>& components) {
    std::vector<Handle<Component>> handles(components.begin(), components.end());
    for (auto& h : handles) {
        Component* c = h.get();
        if (c == nullptr) continue;
        routines_.stopAll(c);
        // onDisable answers an earlier onEnable only. The flag is cleared and the lists left
        // before the call, so a nested deactivate does not send it twice.
        if (c->enableSent_) {
            c->enableSent_ = false;
            delist(c);
            c->onDisable();
        }
    }
}

void Engine::enlist(Component* c) {
    const uint8_t hooks = c->frameHooks_;
    // A component enabled again after it has started skips the Start list.
    if (hooks != 0 && !c->started_) list(ListId::Start).add(c);
    if (hooks & kHookFixedUpdate) list(ListId::FixedUpdate).add(c);
    if (hooks & kHookUpdate) list(ListId::Update).add(c);
    if (hooks & kHookLateUpdate) list(ListId::LateUpdate).add(c);
    if (c->registry_ != ListId::Count) list(c->registry_).add(c);
}

void Engine::delist(Component* c) {
    // Goes by the slots actually held, not by the hooks, since the Start entry may already be
    // gone.
    for (int i = 0; i < kListCount; ++i)
        if (c->listSlots_[i] != -1) list(static_cast<ListId>(i)).remove(c);
}

void Engine::queueDestroy(Object* object, double atTime) {
    // The flag is set only for requests already due, and it keeps activate and the start pass off
    // the object until the flush. A delayed request leaves the object working normally.
    if (auto* go = dynamic_cast<GameObject*>(object))
        go->destroyPending_ = atTime <= clock_.time;
    else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) return; // a transform goes with its object only
        c->destroyPending_ = atTime <= clock_.time;
    }
    // Stored as an id, so an object that is gone by then is simply not found.
    pendingDestroy_.push_back({object->id(), atTime});
}

void Engine::flushDestroys() {
    // onDestroy may destroy more; keep going until nothing due is left.
    for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
        std::vector<PendingDestroy> due, later;
        for (auto& p : pendingDestroy_)
            (p.atTime <= clock_.time ? due : later).push_back(p);
        // Put back before the hooks run, so that requests made in onDestroy join this queue and
        // are seen in the next round. What is left after 16 rounds waits for the next frame.
        pendingDestroy_ = std::move(later);
        if (due.empty()) break;
        for (auto& p : due)
            if (Object* o = ObjectRegistry::find(p.id)) destroyNow(o);
    }
}

void Engine::destroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        Handle<GameObject> h(go);
        std::vector<Component*> all;
        bool saved = go->activeSelf_;
        // collectActivation returns at once on a switched-off object, so the flag is forced on for
        // the walk and then restored.
        go->activeSelf_ = true;
        go->collectActivation(all); // every component below, active or not, for onDestroy
        go->activeSelf_ = saved;
        std::vector<Component*> active;
        if (go->activeInHierarchy()) go->collectActivation(active);
        // Active components get onDisable before any onDestroy below.
        deactivate(active);
        std::vector<Handle<Component>> handles(all.begin(), all.end());
        for (auto& ch : handles)
            if (Component* c = ch.get(); c && c->awoken_) {
                // Cleared first, so a nested destroy of the same component does not call onDestroy
                // again.
                c->awoken_ = false;
                routines_.stopAll(c);
                c->onDestroy();
            }
        go = h.get();
        if (go == nullptr) return; // onDestroy destroyed it already
        // Must run while parent_ is still set, because the version is kept on the root of the
        // tree.
        go->hierarchyChanged();
        // Children and components whose hooks did not run (never awoken) just go.
        std::unique_ptr<GameObject> owned;
        if (go->parent_ != nullptr) {
            owned = go->parent_->detachChild(go);
        } else if (Scene* s = go->scene_) {
            auto it =
                std::find_if(s->roots_.begin(), s->roots_.end(), [go](auto& p) { return p.get() == go; });
            if (it != s->roots_.end()) {
                owned = std::move(*it);
                s->roots_.erase(it);
            }
        }
        structureChanged();
        // The object is freed last, once it is out of its parent or scene and the structure
        // version has moved on.
        owned.reset();
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) return;
        Handle<Component> h(c);
        routines_.stopAll(c);
        if (c->enableSent_) {
            c->enableSent_ = false;
            delist(c);
            c->onDisable();
        }
        // onDisable may have destroyed the component, so the handle is read again before each
        // further use.
        if ((c = h.get()) && c->awoken_) {
            c->awoken_ = false;
            c->onDestroy();
        }
        if ((c = h.get()) == nullptr) return;
        GameObject* go = c->gameObject();
        go->hierarchyChanged();
        auto& list = go->components_;
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            // Moved out before the erase, so the destructor runs at the end of this block, when
            // the object's list no longer contains the component.
            auto owned = std::move(*it);
            list.erase(it);
            structureChanged();
        }
    }
}

void Engine::sendApplicationPause(bool paused) {
    // Components hear of the change before the listeners of the application event; focus and quit
    // keep the same order.
    forEachLive([&](Component* c) {
        if (c->isActiveAndEnabled()) c->onApplicationPause(paused);
    });
    Application::pauseEvent().emit(paused);
}

void Engine::sendApplicationFocus(bool focused) {
    forEachLive([&](Component* c) {
        if (c->isActiveAndEnabled()) c->onApplicationFocus(focused);
    });
    Application::focusEvent().emit(focused);
}

void Engine::sendApplicationQuit() {
    forEachLive([&](Component* c) {
        if (c->isActiveAndEnabled()) c->onApplicationQuit();
    });
    Application::quitEvent().emit();
}

} // namespace engine
