/*
 * Finds templates by name without regard to case and hands out copies of them. bootstrap() gives
 * the pool its parent object and fills the name map, and has to run before lookups in play mode.
 * While playing, copies come from the pool and go back to it; while a scene is edited, single
 * copies requested by name are made and destroyed directly.
 */
#include "fx/factory/ObjectFactory.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/log/TDebug.h"

using engine::GameObject;

ObjectFactory* ObjectFactory::instance() {
    // A handle that no longer leads to a factory gives null, so the search below runs again. A
    // failed search is not remembered either: each later call searches and logs anew.
    if (ObjectFactory* cached = sharedInstance.get()) return cached;
    ObjectFactory* found = engine::findObjectOfType<ObjectFactory>();
    sharedInstance = found;
    if (found == nullptr)
        TDebug::LogError(
            "[ObjectFactory] Could not locate a ObjectFactory object. You have to have exactly one "
            "ObjectFactory in the scene.");
    return found;
}

void ObjectFactory::bootstrap() {
    objectPool.containerParent = gameObject();
    fillMap();
}

// Adds to the map without clearing it. Of two templates whose names differ only in case, the later
// one in the list stays.
void ObjectFactory::fillMap() {
    // Helps to locate an empty entry in the scene data: for "Coin", none, "Gem" the log says right
    // after 'Coin', and for an empty first entry 'none'.
    std::string lastGood = "none";
    for (const auto& entry : listOfTemplates) {
        GameObject* theTemplate = entry.get();
        if (theTemplate == nullptr) {
            TDebug::LogError("[ObjectFactory] NULL TEMPLATE IN OBJECT FACTORY! (right after: '" + lastGood +
                             "')");
            continue;
        }
        templateMap[asciiLowercase(theTemplate->name())] = theTemplate;
        lastGood = theTemplate->name();
    }
}

GameObject* ObjectFactory::templateWithName(std::string_view theName) {
    auto it = templateMap.find(asciiLowercase(theName));
    // The map holds handles, so an entry whose template has gone counts as not found.
    GameObject* found = it != templateMap.end() ? it->second.get() : nullptr;
    if (found == nullptr)
        TDebug::LogError("[ObjectFactory] Cannot find template with name: '" + std::string(theName) +
                         "'. Returning null");
    return found;
}

GameObject* ObjectFactory::pooledObject(GameObject* theTemplate) {
    return objectPool.nextObjectThatMatches(theTemplate);
}

GameObject* ObjectFactory::pooledObject(std::string_view objectKey) {
    if (!engine::Application::isPlaying()) {
        // Scene editing: a plain copy, never pooled.
        const std::string wanted = asciiLowercase(objectKey);
        // Walks the list instead of the map, so it works in a scene where bootstrap() has not run.
        // The first match in list order is copied.
        for (const auto& entry : listOfTemplates) {
            GameObject* theTemplate = entry.get();
            if (theTemplate == nullptr || asciiLowercase(theTemplate->name()) != wanted) continue;
            GameObject* copy = engine::Templates::instantiateCopy(theTemplate);
            if (copy == nullptr) return nullptr;
            // The copy bears exactly the template's name, and is switched on because templates are
            // usually kept inactive.
            copy->setName(theTemplate->name());
            copy->setActive(true);
            return copy;
        }
        return nullptr;
    }
    GameObject* theTemplate = templateWithName(objectKey);
    // templateWithName() has already logged the miss.
    if (theTemplate == nullptr) return nullptr;
    return objectPool.nextObjectThatMatches(theTemplate);
}

// Mirrors pooledObject() by name: a copy made outside play mode never came from the pool, so it is
// destroyed at once instead of being returned.
void ObjectFactory::returnPooledObject(GameObject* theObject) {
    if (theObject == nullptr) return;
    if (engine::Application::isPlaying())
        objectPool.returnObject(theObject);
    else
        engine::destroyImmediate(theObject);
}

void ObjectFactory::returnPooledObjects(const std::vector<GameObject*>& theObjects) {
    objectPool.returnObjects(theObjects);
}

int ObjectFactory::pooledObjectsCount(GameObject* theTemplate) {
    return objectPool.pooledObjectsCount(theTemplate);
}

int ObjectFactory::activeObjectsCount(GameObject* theTemplate) {
    return objectPool.activeObjectsCount(theTemplate);
}
