#pragma once
// Scenes are C++ builder functions registered by name. Loads complete on a later frame (the
// frame after the request, or later when a scene says it takes longer) and fire sceneLoaded.
// A single load destroys every object not marked dontDestroyOnLoad.

#include "engine/core/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class GameObject;

enum class LoadSceneMode { Single, Additive };

struct AsyncLoad {
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    // framesToLoad: how many frames an asynchronous load of this scene takes (at least 1).
    void registerScene(std::string name, Builder builder, int framesToLoad = 1);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> registeredScenes() const;

    std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name, LoadSceneMode mode);
    // Loads at once (the runner's first scene, tests). Returns nullptr for an unknown name.
    Scene* loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    bool isLoaded(std::string_view name) const;
    Scene* getSceneByName(std::string_view name) const;
    // Loaded scenes in load order; the keep-alive scene of dontDestroyOnLoad objects comes last.
    std::vector<Scene*> loadedScenes() const;
    Scene* activeScene() const { return active_; }
    // The scene objects are created in right now: one being built, else the active one.
    Scene* creationScene();
    Scene* dontDestroyScene();
    size_t sceneCount() const { return scenes_.size(); }

    Signal<Scene&, LoadSceneMode> sceneLoaded;

    // Called by the engine at the start of each frame.
    void processPendingLoads();
    void unloadAll();
    // Destroys every object, the keep-alive ones too (engine shutdown).
    void shutdown();

private:
    struct Entry {
        Builder builder;
        int framesToLoad;
    };
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        int framesLeft;
        std::shared_ptr<AsyncLoad> op;
    };
    Scene* build(const std::string& name, LoadSceneMode mode);

    std::map<std::string, Entry, std::less<>> registry_;
    std::vector<Pending> pending_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keepAlive_;
    Scene* active_ = nullptr;
    std::vector<Scene*> building_;
    int nextLoadIndex_ = 0;
};

} // namespace engine
