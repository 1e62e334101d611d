#pragma once
// Base of everything that lives in a scene. Each object owns one slot of the registry, so a
// Handle can tell whether the object it names still exists.

#include <cstdint>
#include <string>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    virtual const std::string& name() const = 0;

private:
    ObjectId id_;
};

// Slot table behind every Handle: index + generation; a freed slot bumps its generation.
class ObjectRegistry {
public:
    static ObjectId add(Object* object);
    static void remove(ObjectId id);
    static Object* find(ObjectId id);
    static size_t liveCount();
};

} // namespace engine
