#pragma once
// One engine per process (or per test). Engine::step(dt) runs one frame:
//   scene loads -> input -> fixedUpdate steps -> start + update -> routines -> lateUpdate ->
//   render -> end-of-frame routines -> deferred destroys -> present.

#include "engine/core/ComponentList.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();

    void step(float dt);

    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }

    // Render and present hooks of the back end; none in tests.
    void setRenderHook(std::function<void()> hook) { render_ = std::move(hook); }
    void setPresentHook(std::function<void()> hook) { present_ = std::move(hook); }
    // The real clock in seconds; by default the sum of the unscaled frame times, so headless
    // runs and tests are repeatable. The desktop runner passes a steady clock.
    void setRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }

    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);
    void sendApplicationQuit();

    // Scene-wide search in load order, then depth-first child order.
    template <class T> T* findObjectOfType(bool includeInactive = false);
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false);
    std::vector<GameObject*> allRootObjects() const;

    // Frame state read through Time.
    struct Clock {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        float timeScale = 1;
        uint64_t frameCount = 0;
        double levelLoadTime = 0;
        double fixedTime = 0;
        int targetFrameRate = -1;
        bool isPlaying = false;
        bool quitRequested = false;
    };
    Clock& clock() { return clock_; }
    double realtime() const;

    // Internal: lifecycle bookkeeping used by GameObject, Component and SceneManager.
    void queueDestroy(Object* object, double atTime);
    void destroyNow(Object* object);
    void structureChanged() { ++structureVersion_; }
    void beginConstruction() { ++constructionDepth_; }
    void endConstruction();
    bool constructing() const { return constructionDepth_ > 0; }
    void queueAwake(Component* component);
    void activate(const std::vector<Component*>& components);
    void deactivate(const std::vector<Component*>& components);
    // The live lists: the components of each frame pass and of each registry.
    ComponentList& list(ListId id) { return *lists_[static_cast<size_t>(id)]; }

private:
    // A component starts or stops being active and enabled.
    void enlist(Component* c);
    void delist(Component* c);
    void collectComponents();
    void runUpdates();
    void runLateUpdates();
    void runFixedUpdates();
    void flushDestroys();
    // Calls fn on every component of every object, in order (for the rare application events;
    // the frame passes walk their lists). Components added during the pass wait for the next
    // one; removed ones are skipped.
    template <class Fn> void forEachLive(Fn&& fn) {
        collectComponents();
        ++walking_;
        const size_t n = frameComponents_.size();
        for (size_t i = 0; i < n; ++i) {
            // Raw pointers checked against the registry: a component destroyed earlier in the
            // same pass is skipped, never touched.
            auto& p = frameComponents_[i];
            if (ObjectRegistry::find(p.second) == p.first) fn(p.first);
        }
        --walking_;
    }
    int walking_ = 0;

    SceneManager scenes_;
    RoutineScheduler routines_;
    Clock clock_;
    std::function<void()> render_;
    std::function<void()> present_;
    std::function<double()> realClock_;

    int constructionDepth_ = 0;
    std::vector<Handle<Component>> pendingAwake_;
    struct PendingDestroy {
        ObjectId id;
        double atTime;
    };
    std::vector<PendingDestroy> pendingDestroy_;

    std::array<std::unique_ptr<ComponentList>, kListCount> lists_;
    uint64_t structureVersion_ = 1;
    uint64_t collectedVersion_ = 0;
    std::vector<std::pair<Component*, ObjectId>> frameComponents_;
};

template <class T> T* Engine::findObjectOfType(bool includeInactive) {
    for (GameObject* root : allRootObjects())
        if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> Engine::findObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : allRootObjects()) {
        auto part = root->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Convenience for game code.
template <class T> T* findObjectOfType(bool includeInactive = false) {
    Engine* e = Engine::current();
    return e ? e->findObjectOfType<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    Engine* e = Engine::current();
    return e ? e->findObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

} // namespace engine
