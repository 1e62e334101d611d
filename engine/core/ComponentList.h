#pragma once
// A live list of components kept in scene order (scene load order, then depth-first child
// order, then component order on an object): the components that take part in one frame pass
// (start, fixed update, update, late update) or that one system draws (canvases, cameras, world
// renderers). Components join when they become active and enabled and leave when they stop or
// are destroyed, so a pass costs nothing for objects that take no part in it.
//
// Walks tolerate changes: a component that leaves during a walk is skipped, one that joins
// waits for the next walk.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

enum class ListId : uint8_t {
    Start,
    FixedUpdate,
    Update,
    LateUpdate,
    Canvas,
    Camera,
    SceneRenderer,
    LayoutController,
    Count
};
inline constexpr int kListCount = static_cast<int>(ListId::Count);

// Whether a comes before b in scene order.
bool sceneOrderBefore(const Component* a, const Component* b);

class ComponentList {
public:
    explicit ComponentList(ListId id) : id_(id) {}
    ~ComponentList();
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    void add(Component* c);
    void remove(Component* c);
    bool contains(const Component* c) const;
    size_t size() const { return items_.size() - holes_ + pending_.size(); }

    template <class Fn> void forEach(Fn&& fn) {
        prepare();
        ++walking_;
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = items_[i]) fn(c);
        if (--walking_ == 0) finishWalk();
    }
    // The members in order (a copy, for callers that filter or sort).
    std::vector<Component*> members();

    // The engine's scene order changed (siblings moved, an object changed parent or scene).
    static void orderChanged() { ++orderVersion_; }
    // Forgets every member without touching it (the engine is going away).
    void clear();

private:
    void prepare();
    void finishWalk();
    void insertSorted(Component* c);
    void reslot(size_t from);
    int32_t& slotOf(Component* c) const;

    ListId id_;
    std::vector<Component*> items_; // nullptr: left during a walk
    std::vector<Component*> pending_;
    size_t holes_ = 0;
    int walking_ = 0;
    uint64_t sortedVersion_ = 0;
    static inline uint64_t orderVersion_ = 1;
};

} // namespace engine
