/*
 * Runs the factory's bootstrap() to its end before calling completion, so that whatever waits on
 * completion finds the template map filled. An empty completion is allowed.
 */
#include "fx/factory/ObjectFactoryBooter.h"

#include "engine/core/Engine.h"
#include "foundation/log/TDebug.h"
#include "fx/factory/ObjectFactory.h"

void ObjectFactoryBooter::bootstrap(Completion completion) {
    ObjectFactory* factory = engine::findObjectOfType<ObjectFactory>();
    if (factory == nullptr) {
        TDebug::LogError("[ObjectFactoryBooter] Cannot find ObjectFactory to boot it.");
        return;
    }
    factory->bootstrap();
    if (completion) completion();
}
