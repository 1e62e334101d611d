#pragma once
// Base of the scene singletons: instance() finds the one active T of the loaded scenes on first
// use and remembers it. It never creates one; the scenes provide exactly one of each.

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "foundation/log/TDebug.h"
#include "foundation/singletons/TypeName.h"

template <class T> class SingletonComponent : public engine::Component {
public:
    static T* instance() {
        if (T* cached = sharedInstance.get()) return cached;
        T* found = engine::findObjectOfType<T>();
        sharedInstance = found;
        if (found == nullptr)
            TDebug::LogError("[SingletonComponent] Could not locate a " + typeName<T>() +
                             ". Add one to the scene.");
        return found;
    }

    // Like instance(), without the error: for callers for whom "none" is an ordinary answer.
    static T* instanceIfPresent() {
        if (T* cached = sharedInstance.get()) return cached;
        T* found = engine::findObjectOfType<T>();
        sharedInstance = found;
        return found;
    }

private:
    static inline engine::Handle<T> sharedInstance;
};
