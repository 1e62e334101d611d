/*
 * Keeps the object tree and reports its changes to the engine. A parent owns its children and a
 * scene owns its roots through unique_ptr, while parent_ and scene_ point back without owning.
 * Changes to the tree first update the cached active state, the sibling ranks and the version on
 * the root, and only then let the engine run activation hooks, so hooks see the finished tree.
 * Messages and searches walk the same tree, with handles wherever a receiver could destroy part of
 * it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {
namespace {

// One counter for object ranks and component serials: both only need to grow.
uint64_t g_order = 0;

} // namespace

// The transform is installed directly in slot 0 of components_, and that slot stays reserved for
// it: replaceTransform overwrites it and the engine's component walk starts at 1.
GameObject::GameObject(std::string name) : name_(std::move(name)), siblingRank_(++g_order) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->orderSerial_ = ++g_order;
    t->frameHooks_ = 0;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then our components; every Object leaves the registry in its destructor.
    children_.clear();
    components_.clear();
}

std::unique_ptr<GameObject> GameObject::makeDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::create(std::string name, GameObject* parent) {
    auto obj = makeDetached(std::move(name));
    GameObject* raw = obj.get();
    Engine* e = Engine::current();
    if (e) raw->transform_->createdFrame_ = e->clock().frameCount;
    if (parent != nullptr) {
        raw->parent_ = parent;
        // Under an inactive parent the cached state becomes false here, before the object can be
        // reached through the parent.
        raw->refreshActiveInHierarchy();
        parent->children_.push_back(std::move(obj));
    } else {
        Scene* scene = e ? e->scenes().creationScene() : nullptr;
        // A root needs a scene to own it, so the new object is freed on this return. With a
        // parent, creation works without an engine.
        if (scene == nullptr) return nullptr; // no engine: nowhere to live
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(obj));
    }
    raw->hierarchyChanged();
    if (e) e->structureChanged();
    return raw;
}

bool GameObject::activeInHierarchy() const {
    return activeInHierarchy_;
}

// Call after activeSelf_ or parent_ has changed. The walk stops where the state stays the same,
// which relies on everything below already matching: when a parent goes off, a child that was off
// by itself is already false and its subtree is not visited.
void GameObject::refreshActiveInHierarchy() {
    const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (auto& ch : children_)
        ch->refreshActiveInHierarchy();
}

// Collects parents before children and leaves out the whole subtree of a switched-off object. It
// looks at activeSelf_ only, so the state of the ancestors is the caller's concern.
void GameObject::collectActivation(std::vector<Component*>& out) {
    if (!activeSelf_) return;
    for (auto& c : components_)
        out.push_back(c.get());
    for (auto& ch : children_)
        ch->collectActivation(out);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    hierarchyChanged();
    Engine* e = Engine::current();
    bool parentActive = parent_ == nullptr || parent_->activeInHierarchy();
    // Only the flags change here: under an inactive parent the effective state stays false, and
    // during construction endConstruction wakes the queued components later.
    if (e == nullptr || !parentActive || e->constructing()) {
        activeSelf_ = active;
        refreshActiveInHierarchy();
        return;
    }
    std::vector<Component*> list;
    if (active) {
        activeSelf_ = true;
        refreshActiveInHierarchy();
        collectActivation(list);
        e->activate(list);
    } else {
        // Collected while activeSelf_ is still true, since afterwards collectActivation would
        // return nothing. The flags are then switched before the hooks run, so onDisable already
        // sees an inactive object.
        collectActivation(list);
        activeSelf_ = false;
        refreshActiveInHierarchy();
        e->deactivate(list);
    }
}

uint64_t GameObject::hierarchyVersion() const {
    const GameObject* o = this;
    while (o->parent_ != nullptr)
        o = o->parent_;
    return o->hierarchyVersion_;
}

void GameObject::hierarchyChanged() {
    // Stamps come from the shared growing counter, not from a count per root, so an object that
    // moves to another tree does not meet a version it had before.
    root()->hierarchyVersion_ = ++g_order;
}

// Hands out fresh ranks in list order: with the counter at 20, ranks 4, 9, 7 become 21, 22, 23.
// Only their relative order matters.
void GameObject::rerank(const std::vector<std::unique_ptr<GameObject>>& list) {
    for (auto& o : list)
        o->siblingRank_ = ++g_order;
    ComponentList::orderChanged();
}

void GameObject::setDontDestroyOnLoad(bool keep) {
    if (keep == dontDestroyOnLoad_) return;
    dontDestroyOnLoad_ = keep;
    Engine* e = Engine::current();
    // Clearing the flag does not move the object back to another scene.
    if (!keep || e == nullptr) return;
    // Only a root object moves to the keep-alive scene (as in the original engine).
    GameObject* r = root();
    r->dontDestroyOnLoad_ = true;
    Scene* from = r->scene_;
    Scene* to = e->scenes().dontDestroyScene();
    if (from == nullptr || from == to) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [r](auto& p) { return p.get() == r; });
    if (it == from->roots_.end()) return;
    // Ownership moves first and the emptied slot is erased after it, so the object exists
    // throughout. It lands at the end of the new scene's roots, hence the new rank below.
    to->roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    r->scene_ = to;
    r->hierarchyChanged();
    r->siblingRank_ = ++g_order;
    ComponentList::orderChanged();
    e->structureChanged();
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_ != nullptr)
        o = o->parent_;
    // Objects below a root have a null scene_, so the answer comes from the top of the tree.
    return o->scene_;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_ != nullptr)
        o = o->parent_;
    return o;
}

// Looks at direct children only, active or not; among equal names the first sibling wins.
GameObject* GameObject::findChild(std::string_view name) const {
    for (auto& ch : children_)
        if (ch->name_ == name) return ch.get();
    return nullptr;
}

int GameObject::siblingIndex() const {
    // A detached object has no sibling list; the search through its own children finds no match
    // and gives 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (list == nullptr) return;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return;
    // Held here across the erase, which would otherwise destroy this object.
    auto self = std::move(*it);
    list->erase(it);
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D and
    // gives B C A D. Values below 0 go to the front and large ones to the end.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(self));
    rerank(*list);
    hierarchyChanged();
    if (Engine* e = Engine::current()) e->structureChanged();
}

// An object is not its own child, and a null ancestor gives false.
bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Passes ownership to the caller, who must keep the result or the child dies. The child's parent_
// is left as it was, for the caller to set.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    auto out = std::move(*it);
    children_.erase(it);
    return out;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    // Besides the no-op case, this refuses the object itself and its descendants, which would
    // close the tree into a loop.
    if (newParent == parent_ || newParent == this || (newParent && newParent->isChildOf(this))) return;
    Engine* e = Engine::current();
    // World values are read before the move, because they depend on the old parents.
    Vector3 worldPos = transform_->position();
    Vector3 worldRot = transform_->eulerAngles();
    Vector3 worldScale = transform_->lossyScale();
    bool wasActive = activeInHierarchy();
    hierarchyChanged(); // the tree it leaves

    std::unique_ptr<GameObject> self;
    // Looked up through the old root, so an object that loses its parent becomes a root of the
    // same scene.
    Scene* scene = this->scene();
    if (parent_ != nullptr) {
        self = parent_->detachChild(this);
    } else if (scene_ != nullptr) {
        auto it = std::find_if(scene_->roots_.begin(), scene_->roots_.end(),
                               [this](auto& p) { return p.get() == this; });
        if (it == scene_->roots_.end()) return;
        self = std::move(*it);
        scene_->roots_.erase(it);
    }
    if (!self) return;
    // Appended to its new siblings, so it ranks after them.
    siblingRank_ = ++g_order;
    ComponentList::orderChanged();
    if (newParent != nullptr) {
        parent_ = newParent;
        scene_ = nullptr;
        refreshActiveInHierarchy();
        newParent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        refreshActiveInHierarchy();
        scene_ = scene;
        if (scene_ == nullptr) return;
        scene_->roots_.push_back(std::move(self));
    }
    transform_->placementChanged();
    Transform::shapesChanged();
    hierarchyChanged(); // the tree it joins
    // Applied only after the object is linked to its new parent. Otherwise the local values stay
    // and the object takes its place relative to that parent.
    if (worldPositionStays) {
        transform_->setPosition(worldPos);
        transform_->setEulerAngles(worldRot);
        Vector3 ps = newParent ? newParent->transform_->lossyScale() : Vector3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives a local 3. An axis where the parent
        // scale is 0 gets 0 instead of a division by zero.
        transform_->setLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                   ps.z != 0 ? worldScale.z / ps.z : 0});
    }
    if (e == nullptr) return;
    e->structureChanged();
    bool nowActive = activeInHierarchy();
    // Hooks run only if the effective state flipped, for example when an active object moves under
    // an inactive parent.
    if (wasActive != nowActive && !e->constructing()) {
        std::vector<Component*> list;
        bool saved = activeSelf_;
        activeSelf_ = true;
        collectActivation(list);
        activeSelf_ = saved;
        if (nowActive)
            e->activate(list);
        else
            e->deactivate(list);
    }
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->orderSerial_ = ++g_order;
    Engine* e = Engine::current();
    // The start pass compares this with the current frame, so a component does not start in the
    // frame it was attached.
    if (e) c->createdFrame_ = e->clock().frameCount;
    if (auto* t = dynamic_cast<Transform*>(c)) {
        // A second transform (a RectTransform, say) takes the place of the first.
        component.release();
        // c and t are the same object, so the first owner lets go before the second takes over.
        replaceTransform(std::unique_ptr<Transform>(t));
        return;
    }
    components_.push_back(std::move(component));
    hierarchyChanged();
    if (e == nullptr) return;
    e->structureChanged();
    // During construction awake is postponed to the outermost endConstruction. Otherwise it runs
    // inside this call, or, on an inactive object, once that object is activated.
    if (e->constructing())
        e->queueAwake(c);
    else if (activeInHierarchy())
        e->activate({c});
}

void GameObject::replaceTransform(std::unique_ptr<Transform> t) {
    t->gameObject_ = this;
    // The placement is copied first, because filling slot 0 destroys the old transform. Raw
    // pointers to the old one are invalid after that.
    t->copyPlacementFrom(*transform_);
    transform_ = t.get();
    components_[0] = std::move(t);
    Transform::shapesChanged();
    hierarchyChanged();
    if (Engine* e = Engine::current()) e->structureChanged();
}

void GameObject::sendMessage(std::string_view message, const std::any& arg, MessageOptions options) {
    if (!options.includeInactive && !activeInHierarchy()) return;
    // Receivers are chosen before the first call: one destroyed by an earlier receiver is skipped,
    // and one added meanwhile does not get this message.
    std::vector<Handle<Component>> targets;
    targets.reserve(components_.size());
    for (auto& c : components_)
        if (c->handlesMessage(message)) targets.emplace_back(c.get());
    for (auto& h : targets)
        if (Component* c = h.get()) c->receiveMessage(message, arg);
}

void GameObject::broadcastMessage(std::string_view message, const std::any& arg, MessageOptions options) {
    if (!options.includeInactive && !activeInHierarchy()) return;
    Handle<GameObject> self(this);
    sendMessage(message, arg, options);
    // A receiver may have destroyed this object, and children_ with it.
    if (!self) return;
    std::vector<Handle<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_)
        kids.emplace_back(ch.get());
    // Parents hear the message before their children. Unless includeInactive is set, an inactive
    // child returns at once and its subtree hears nothing.
    for (auto& k : kids)
        if (GameObject* ch = k.get()) ch->broadcastMessage(message, arg, options);
}

void GameObject::sendMessageUpwards(std::string_view message, const std::any& arg, MessageOptions options) {
    // The path is fixed before the first call, so a receiver that changes parents does not
    // redirect the message. An inactive object on the way is passed over, but its active ancestors
    // still receive it.
    std::vector<Handle<GameObject>> chain;
    for (GameObject* o = this; o != nullptr; o = o->parent_)
        chain.emplace_back(o);
    for (auto& h : chain)
        if (GameObject* o = h.get()) o->sendMessage(message, arg, options);
}

namespace {
// Depth-first, parent before children; a switched-off object hides its whole subtree, even from a
// matching pred.
template <class Pred> GameObject* findFirst(GameObject* o, const Pred& pred) {
    if (!o->activeSelf()) return nullptr;
    if (pred(o)) return o;
    for (size_t i = 0; i < o->childCount(); ++i)
        if (GameObject* f = findFirst(o->child(i), pred)) return f;
    return nullptr;
}
template <class Pred> void findAll(GameObject* o, const Pred& pred, std::vector<GameObject*>& out) {
    if (!o->activeSelf()) return;
    if (pred(o)) out.push_back(o);
    for (size_t i = 0; i < o->childCount(); ++i)
        findAll(o->child(i), pred, out);
}
} // namespace

// Inactive objects are not found. With several matches the first in root order, then depth-first
// order, is returned.
GameObject* GameObject::find(std::string_view name) {
    Engine* e = Engine::current();
    if (e == nullptr) return nullptr;
    for (GameObject* root : e->allRootObjects())
        if (GameObject* f = findFirst(root, [name](GameObject* o) { return o->name_ == name; })) return f;
    return nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    Engine* e = Engine::current();
    if (e == nullptr) return nullptr;
    for (GameObject* root : e->allRootObjects())
        if (GameObject* f = findFirst(root, [tag](GameObject* o) { return o->tag_ == tag; })) return f;
    return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine* e = Engine::current();
    if (e == nullptr) return out;
    for (GameObject* root : e->allRootObjects())
        findAll(
            root, [tag](GameObject* o) { return o->tag_ == tag; }, out);
    return out;
}

void destroy(Object* object) {
    destroy(object, 0);
}

void destroy(Object* object, float delaySeconds) {
    Engine* e = Engine::current();
    if (object == nullptr || e == nullptr) return;
    // Measured in scaled game time: a delay of 2.5 at time 10 falls due in the first frame whose
    // time reaches 12.5, and a timeScale of 0 holds it back. Without a delay the object lives
    // until this frame's flush.
    e->queueDestroy(object, e->clock().time + delaySeconds);
}

void destroyImmediate(Object* object) {
    // The hooks run inside this call and the object is normally gone on return, so the caller must
    // not use the pointer again.
    if (Engine* e = Engine::current(); e && object) e->destroyNow(object);
}

} // namespace engine
