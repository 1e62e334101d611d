#pragma once
// A component: a piece of behaviour on a GameObject.
//
// Hook order (the engine keeps to it; tests pin it):
// - awake, then onEnable (when enabled): when the component is added to an active object, or
//   after the scene builder or template that created it has finished, or on the object's first
//   activation.
// - start: once, before the component's first update, in the first frame that began after it
//   was created and found it active and enabled.
// - per frame: fixedUpdate (0.02 s steps) -> update -> routines -> lateUpdate -> end-of-frame
//   routines -> deferred destroys.
// - onDisable: when the component or its object stops being active and enabled; its routines end.
// - onDestroy: once, when it is destroyed, if awake ran.

#include "engine/core/ComponentList.h"
#include "engine/core/Handle.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <any>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class LayoutController;
class LayoutElementSource;
class Transform;

// The engine components that per-frame walks look for, told apart without a dynamic_cast
// (whose failing comparisons cost a string compare each).
enum class ComponentKind : uint8_t { Other, Graphic, CanvasGroup, RectMask, LayoutElement };

// Which frame hooks a component class overrides, so the frame calls only those that do.
enum FrameHooks : uint8_t {
    kHookStart = 1,
    kHookFixedUpdate = 2,
    kHookUpdate = 4,
    kHookLateUpdate = 8,
    kAllFrameHooks = 15,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}
    // Debug lines of the component (engine::Gizmos), asked for each frame only while the gizmo
    // overlay is on; see engine/core/render/Gizmos.h.
    virtual void onDrawGizmos() {}

    // Message handling; returns true when this component handles the name.
    bool receiveMessage(std::string_view message, const std::any& arg);
    bool handlesMessage(std::string_view message) const;

    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

    // The registry the component joins while it is live (ListId::Count: none).
    ListId registry() const { return registry_; }
    ComponentKind kind() const { return kind_; }
    // What the layout pass asks of a component: its sizes, and whether it lays things out.
    virtual LayoutElementSource* asLayoutSource() { return nullptr; }
    virtual LayoutController* asLayoutController() { return nullptr; }
    bool isDestroyPending() const { return destroyPending_; }
    // Creation order of components, for their order on one object.
    uint64_t orderSerial() const { return orderSerial_; }
    uint8_t frameHooks() const { return frameHooks_; }
    // Which of the frame hooks the class T overrides (a hook it hides counts as overridden).
    template <class T> static constexpr uint8_t frameHooksOf();

protected:
    // Puts the component on one of the engine's registries while it is active and enabled.
    void joinRegistry(ListId registry) { registry_ = registry; }
    void setKind(ComponentKind kind) { kind_ = kind; }

    // Declares a message handler, e.g. handle("panelWillMoveIn", &QuestPanel::panelWillMoveIn).
    template <class C> void handle(std::string message, void (C::*method)()) {
        handlers_.push_back(
            {std::move(message), [this, method](const std::any&) { (static_cast<C*>(this)->*method)(); }});
    }
    template <class C> void handle(std::string message, void (C::*method)(const std::any&)) {
        handlers_.push_back(
            {std::move(message), [this, method](const std::any& a) { (static_cast<C*>(this)->*method)(a); }});
    }
    template <class C, class A> void handle(std::string message, void (C::*method)(A)) {
        using V = std::decay_t<A>;
        handlers_.push_back({std::move(message), [this, method](const std::any& a) {
                                 if (const V* v = std::any_cast<V>(&a))
                                     (static_cast<C*>(this)->*method)(*v);
                                 else
                                     (static_cast<C*>(this)->*method)(V{});
                             }});
    }
    void handle(std::string message, std::function<void(const std::any&)> handler) {
        handlers_.push_back({std::move(message), std::move(handler)});
    }

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentList;
    struct Handler {
        std::string name;
        std::function<void(const std::any&)> call;
    };

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableSent_ = false; // onEnable delivered and onDisable not yet
    bool destroyPending_ = false;
    uint64_t createdFrame_ = 0;
    uint64_t orderSerial_ = 0;
    uint8_t frameHooks_ = kAllFrameHooks;
    ListId registry_ = ListId::Count; // none
    ComponentKind kind_ = ComponentKind::Other;
    std::array<int32_t, kListCount> listSlots_ = absentFromEveryList();
    static constexpr std::array<int32_t, kListCount> absentFromEveryList() {
        std::array<int32_t, kListCount> slots{};
        slots.fill(-1);
        return slots;
    }
    std::vector<Handler> handlers_;
};

template <class T> constexpr uint8_t Component::frameHooksOf() {
    uint8_t hooks = 0;
    if constexpr (requires { &T::start; }) {
        if constexpr (!std::is_same_v<decltype(&T::start), void (Component::*)()>) hooks |= kHookStart;
    } else {
        hooks |= kHookStart;
    }
    if constexpr (requires { &T::fixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
            hooks |= kHookFixedUpdate;
    } else {
        hooks |= kHookFixedUpdate;
    }
    if constexpr (requires { &T::update; }) {
        if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= kHookUpdate;
    } else {
        hooks |= kHookUpdate;
    }
    if constexpr (requires { &T::lateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
            hooks |= kHookLateUpdate;
    } else {
        hooks |= kHookLateUpdate;
    }
    return hooks;
}

} // namespace engine
