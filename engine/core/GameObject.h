#pragma once
// A named object of a scene: ordered children, ordered components (the first is always its
// Transform), activity, tag. Owned by its parent or, at the root, by its scene.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Creates an object under `parent`, or at the root of the scene being built (inside a scene
    // builder or template) or else of the active scene.
    static GameObject* create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // The template this object was instantiated from, or empty.
    const std::string& templateName() const { return templateName_; }
    void setTemplateName(std::string name) { templateName_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    void setDontDestroyOnLoad(bool keep);

    Transform* transform() const { return transform_; }
    Scene* scene() const;
    GameObject* parent() const { return parent_; }
    GameObject* root();
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    GameObject* findChild(std::string_view name) const; // direct children, exact name
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Moves the object under another parent (nullptr: scene root), keeping its world placement
    // when asked, else its local one.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    bool isChildOf(const GameObject* ancestor) const;

    template <class T, class... Args> T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        c->frameHooks_ = Component::frameHooksOf<T>();
        attach(std::move(c));
        return raw;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    // The components of one engine kind (T being that kind's class), in order.
    template <class T, class Fn> void forEachOfKind(ComponentKind kind, Fn&& fn) const {
        for (auto& c : components_)
            if (c->kind_ == kind && !c->destroyPending_) fn(static_cast<T*>(c.get()));
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_)
            if (o->activeInHierarchy())
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    // Messages by name; see Message.h. Disabled components receive them too (as in the
    // original engine); inactive objects only with includeInactive.
    void sendMessage(std::string_view message, const std::any& arg = {}, MessageOptions options = {});
    void broadcastMessage(std::string_view message, const std::any& arg = {}, MessageOptions options = {});
    void sendMessageUpwards(std::string_view message, const std::any& arg = {}, MessageOptions options = {});

    // Scene-wide lookups over active objects, in scene load order then depth-first child order.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    bool isDestroyPending() const { return destroyPending_; }
    // Increases along the siblings (or a scene's roots) in their order.
    uint64_t siblingRank() const { return siblingRank_; }
    // Changes (to a value never seen before) whenever anything below the root of this object is
    // created, destroyed, moved, switched on or off, or gains or loses a component, so caches of
    // a tree (the drawn UI) know when to look again.
    uint64_t hierarchyVersion() const;
    void hierarchyChanged();

    // Used by the engine and scenes.
    void replaceTransform(std::unique_ptr<Transform> transform);
    static std::unique_ptr<GameObject> makeDetached(std::string name);

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    explicit GameObject(std::string name);

    void attach(std::unique_ptr<Component> component);
    // Ranks the siblings of `list` afresh in their order (after one moved among them).
    static void rerank(const std::vector<std::unique_ptr<GameObject>>& list);
    void activationChanged(bool wasActive);
    void collectActivation(std::vector<Component*>& out);
    std::unique_ptr<GameObject> detachChild(GameObject* child);
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        for (auto& ch : children_)
            ch->collectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    std::string templateName_;
    bool activeSelf_ = true;
    // activeSelf_ here and on every ancestor: kept up to date by setActive and reparenting, as
    // the frame asks it of nearly every object it looks at.
    bool activeInHierarchy_ = true;
    // Works activeInHierarchy_ out again for this object and, where it changed, below.
    void refreshActiveInHierarchy();
    bool dontDestroyOnLoad_ = false;
    bool destroyPending_ = false;
    uint64_t siblingRank_ = 0;
    uint64_t hierarchyVersion_ = 0; // kept on roots
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // for root objects; children ask their root
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys at the end of the frame (objects or single components).
void destroy(Object* object);
void destroy(Object* object, float delaySeconds);
// Destroys now; for the few places that cannot wait.
void destroyImmediate(Object* object);

template <class T> T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
template <class T> std::vector<T*> Component::getComponents() const {
    return gameObject_->getComponents<T>();
}
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return gameObject_->getComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const {
    return gameObject_->getComponentInParent<T>();
}

} // namespace engine
