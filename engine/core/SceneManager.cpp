/*
 * Turns registered builder functions into live scenes. Immediate loads go straight to build(),
 * while asynchronous ones wait in pending_ until processPendingLoads() has counted their frames
 * down and calls build() too. A single load first tears down the scenes in scenes_. The keep-alive
 * scene is held apart from that list, so only shutdown() empties it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, Builder builder, int framesToLoad) {
    // Registering a name again replaces its entry. A load already pending keeps its frame count
    // but runs the new builder, because build() looks the name up again. Counts below 1 become 1.
    registry_[std::move(name)] = Entry{std::move(builder), std::max(1, framesToLoad)};
}

bool SceneManager::hasScene(std::string_view name) const {
    return registry_.find(name) != registry_.end();
}

std::vector<std::string> SceneManager::registeredScenes() const {
    std::vector<std::string> out;
    for (auto& [name, e] : registry_)
        out.push_back(name);
    return out;
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto it = registry_.find(name);
    if (it == registry_.end()) {
        Log::error("[SceneManager] Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncLoad>();
    pending_.push_back({std::string(name), mode, it->second.framesToLoad, op});
    return op;
}

Scene* SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    if (!hasScene(name)) {
        Log::error("[SceneManager] Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    return build(std::string(name), mode);
}

void SceneManager::processPendingLoads() {
    // A load requested during this pass waits for the next frame.
    auto pending = std::move(pending_);
    pending_.clear();
    std::vector<Pending> later;
    for (auto& p : pending) {
        // A count of 3 goes to 2, then 1, and the scene is built on the third pass.
        if (--p.framesLeft > 0) {
            later.push_back(std::move(p));
            continue;
        }
        build(p.name, p.mode);
        // Set after build() returns, so sceneLoaded listeners still see the operation as
        // unfinished.
        p.op->isDone = true;
    }
    // Requests made by builders or listeners during this pass go behind the older ones, which
    // keeps the order of request.
    later.insert(later.end(), std::make_move_iterator(pending_.begin()),
                 std::make_move_iterator(pending_.end()));
    pending_ = std::move(later);
}

Scene* SceneManager::build(const std::string& name, LoadSceneMode mode) {
    Engine* e = Engine::current();
    // Runs before the new scene joins scenes_, or it would be unloaded with the old ones.
    if (mode == LoadSceneMode::Single) unloadAll();
    auto scene = std::make_unique<Scene>(name, nextLoadIndex_++);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    // An additive scene becomes active only if there is no active scene. This happens before the
    // builder runs, so the builder already sees the new active scene and load time.
    if (mode == LoadSceneMode::Single || active_ == nullptr) {
        active_ = raw;
        if (e) e->clock().levelLoadTime = e->clock().time;
    }
    // creationScene() returns the top of this stack, so objects made by the builder land in this
    // scene even if another is active. A nested additive load hands back to the outer scene when
    // popped.
    building_.push_back(raw);
    if (e) e->beginConstruction();
    auto it = registry_.find(name);
    it->second.builder(*raw);
    building_.pop_back();
    if (e) e->endConstruction();
    // Listeners run last, when the scene is complete and can be found by name.
    raw->loaded_ = true;
    sceneLoaded.emit(*raw, mode);
    return raw;
}

void SceneManager::unloadAll() {
    Engine* e = Engine::current();
    // Moving the list out keeps the loop steady if code run by the destruction asks for a scene
    // and creationScene() adds one.
    auto scenes = std::move(scenes_);
    scenes_.clear();
    active_ = nullptr;
    for (auto& s : scenes) {
        s->loaded_ = false;
        // Roots go last to first. The list is read afresh each time, and the loop ends only once
        // destroyNow has taken every root off it. Without an engine, the Scene destructor frees
        // them.
        if (e)
            while (!s->roots_.empty())
                e->destroyNow(s->roots_.back().get());
    }
    if (e) e->structureChanged();
}

void SceneManager::shutdown() {
    // Dropped first so that no queued load can bring a scene back.
    pending_.clear();
    unloadAll();
    Engine* e = Engine::current();
    if (keepAlive_ && e)
        while (!keepAlive_->roots_.empty())
            e->destroyNow(keepAlive_->roots_.back().get());
    keepAlive_.reset();
}

bool SceneManager::isLoaded(std::string_view name) const {
    return getSceneByName(name) != nullptr;
}

Scene* SceneManager::getSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->loaded_ && s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    if (keepAlive_) out.push_back(keepAlive_.get());
    return out;
}

Scene* SceneManager::creationScene() {
    if (!building_.empty()) return building_.back();
    if (active_ != nullptr) return active_;
    // Objects made before any scene loads (tests, the runner) live in an untitled scene.
    auto scene = std::make_unique<Scene>("", nextLoadIndex_++);
    // No builder runs for this scene, so it counts as loaded at once, and sceneLoaded is not
    // emitted.
    scene->loaded_ = true;
    active_ = scene.get();
    scenes_.push_back(std::move(scene));
    return active_;
}

Scene* SceneManager::dontDestroyScene() {
    if (!keepAlive_) {
        // The index -1 lies outside the sequence nextLoadIndex_ hands out from 0.
        keepAlive_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        keepAlive_->loaded_ = true;
    }
    return keepAlive_.get();
}

} // namespace engine
