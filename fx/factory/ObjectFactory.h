#pragma once
// The scene's registry of object templates by name and the owner of the shared object pool.
// Templates are objects made from named templates (usually kept inactive under the factory);
// pooled copies come from the pool, which the particle events also use directly.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "fx/pool/ComponentObjectPool.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class ObjectFactory : public engine::Component {
public:
    // Scene data: the templates the factory knows; a none entry is reported when the map is made.
    std::vector<engine::Handle<engine::GameObject>> listOfTemplates;
    // Filled from the list at boot, by lower-cased name.
    std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> templateMap;
    ComponentObjectPool objectPool;

    // The scene's factory, found on first use; none (logged) when the scene has none.
    static ObjectFactory* instance();

    void bootstrap();
    void fillMap();
    engine::GameObject* templateWithName(std::string_view theName);
    engine::GameObject* pooledObject(engine::GameObject* theTemplate);
    engine::GameObject* pooledObject(std::string_view objectKey);
    void returnPooledObject(engine::GameObject* theObject);
    void returnPooledObjects(const std::vector<engine::GameObject*>& theObjects);
    int pooledObjectsCount(engine::GameObject* theTemplate);
    int activeObjectsCount(engine::GameObject* theTemplate);
    void cleanUp() {}

private:
    static inline engine::Handle<ObjectFactory> sharedInstance;
};
