/*
 * Keeps builders in one map by name and runs them on request. instantiate looks the builder up,
 * opens a construction scope on the current engine, runs the builder and names the root's template
 * while the scope is still open. instantiateCopy depends on that name, as it goes back through
 * instantiate with it.
 */
#include "engine/core/Templates.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <exception>
#include <map>

namespace engine {

namespace {

// A function-local static is built at first use, so registration from another file's static
// initialiser finds it ready. std::less<> allows lookup by string_view without making a string.
std::map<std::string, Templates::Builder, std::less<>>& registry() {
    static std::map<std::string, Templates::Builder, std::less<>> builders;
    return builders;
}

// Keeps begin/end construction paired whatever the builder does.
class ConstructionScope {
public:
    // Without a current engine the scope does nothing. The pointer is kept, so the end reaches the
    // same engine as the begin.
    explicit ConstructionScope(Engine* engine) : engine_(engine) {
        if (engine_) engine_->beginConstruction();
    }
    ~ConstructionScope() {
        if (engine_) engine_->endConstruction();
    }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

private:
    Engine* engine_;
};

} // namespace

void Templates::registerTemplate(std::string name, Builder builder) {
    // An empty std::function would throw when called, so registering one removes the name instead.
    if (!builder) {
        unregisterTemplate(name);
        return;
    }
    registry()[std::move(name)] = std::move(builder);
}

void Templates::unregisterTemplate(std::string_view name) {
    auto it = registry().find(name);
    if (it != registry().end()) registry().erase(it);
}

bool Templates::hasTemplate(std::string_view name) {
    return registry().find(name) != registry().end();
}

// Names come out in sorted order, as the map keeps its keys sorted.
std::vector<std::string> Templates::registeredTemplates() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : registry())
        names.push_back(name);
    return names;
}

void Templates::clear() {
    registry().clear();
}

GameObject* Templates::instantiate(std::string_view name, GameObject* parent) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        Log::error("[Templates] No template named '" + std::string(name) + "'");
        return nullptr;
    }
    // A copy: the builder may register or replace templates while it runs.
    Builder builder = it->second;
    GameObject* root = nullptr;
    // Declared ahead of the try block, so construction also ends on the paths that return nullptr.
    ConstructionScope scope(Engine::current());
    try {
        root = builder(parent);
    } catch (const std::exception& e) {
        Log::error("[Templates] Template '" + std::string(name) + "' failed: " + e.what());
        return nullptr;
    } catch (...) {
        Log::error("[Templates] Template '" + std::string(name) + "' failed");
        return nullptr;
    }
    if (root == nullptr) {
        Log::error("[Templates] Template '" + std::string(name) + "' made no object");
        return nullptr;
    }
    // Before the scope ends, so awake already sees where the object came from.
    root->setTemplateName(std::string(name));
    return root;
}

GameObject* Templates::instantiateCopy(const GameObject* original, GameObject* parent) {
    if (original == nullptr) return nullptr;
    if (original->templateName().empty()) {
        Log::error("[Templates] Cannot copy '" + original->name() + "': it was not made from a template");
        return nullptr;
    }
    // The builder runs afresh: apart from the name, changes made to the original since it was
    // built are not carried over.
    GameObject* copy = instantiate(original->templateName(), parent);
    if (copy != nullptr) copy->setName(original->name());
    return copy;
}

} // namespace engine
