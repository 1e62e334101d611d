#pragma once
// The engine's bridge into Java on Android: classes by name, static fields, static and instance
// methods called by name with boxed arguments, new objects, and at the raw level a method found
// by its class path, name and signature. A failed Java call throws JavaError; callers catch it.
//
// The desktop has no Java (NoJavaBridge): it knows no activity and every call throws. Tests
// script one.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A Java object held by the bridge.
class JavaObject {
public:
    virtual ~JavaObject() = default;
};
using JavaRef = std::shared_ptr<JavaObject>;

// A boxed argument or result: nothing (void or null), a boolean, a 32-bit int, a text or an object.
using JavaValue = std::variant<std::monostate, bool, int32_t, std::string, JavaRef>;
enum class JavaKind { Void, Bool, Int, Text, Object };

class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // The engine's current activity (a static field of the engine's Java player class), or none.
    virtual JavaRef currentActivity() = 0;
    virtual JavaValue getStatic(std::string_view className, std::string_view field, JavaKind kind) = 0;
    virtual JavaValue callStatic(std::string_view className, std::string_view method, JavaKind kind,
                                 const std::vector<JavaValue>& arguments) = 0;
    virtual JavaValue call(const JavaRef& object, std::string_view method, JavaKind kind,
                           const std::vector<JavaValue>& arguments) = 0;
    virtual JavaRef construct(std::string_view className, const std::vector<JavaValue>& arguments) = 0;
    // Raw level: the method of `classPath` ("android/content/ContextWrapper") with the JNI
    // signature ("()Ljava/io/File;"), called on the object without arguments.
    virtual JavaValue callMethodById(const JavaRef& object, std::string_view classPath,
                                     std::string_view method, std::string_view signature, JavaKind kind) = 0;

    // The bridge of this process; none installed: the desktop's.
    static JavaBridge& current();
    static void install(std::shared_ptr<JavaBridge> bridge);
};

// The desktop: no activity, and a Java call is an error.
class NoJavaBridge : public JavaBridge {
public:
    JavaRef currentActivity() override { return nullptr; }
    JavaValue getStatic(std::string_view className, std::string_view field, JavaKind kind) override;
    JavaValue callStatic(std::string_view className, std::string_view method, JavaKind kind,
                         const std::vector<JavaValue>& arguments) override;
    JavaValue call(const JavaRef& object, std::string_view method, JavaKind kind,
                   const std::vector<JavaValue>& arguments) override;
    JavaRef construct(std::string_view className, const std::vector<JavaValue>& arguments) override;
    JavaValue callMethodById(const JavaRef& object, std::string_view classPath, std::string_view method,
                             std::string_view signature, JavaKind kind) override;
};

} // namespace platform
