/*
 * Owns the root objects and gives other code read access to the list, while the befriended classes
 * change it directly.
 */
#pragma once
// A loaded scene: its root objects in creation order.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int loadIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int loadIndex() const { return loadIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> rootObjects() const;
    size_t rootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    std::string name_;
    int loadIndex_;
    // Stays false while the scene's builder runs, and SceneManager's lookup by name skips the
    // scene until it is true.
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
