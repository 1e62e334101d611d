/*
 * Selects the process's Java bridge and supplies the fallback whose calls throw JavaError. Callers
 * go through current(), which looks up the installed bridge each time, so an install takes effect
 * from the next lookup.
 */
#include "platform/android/JavaBridge.h"

namespace platform {
namespace {

// A function-local static is built on first use, so install() also works during the start-up of
// other static objects.
std::shared_ptr<JavaBridge>& installed() {
    static std::shared_ptr<JavaBridge> bridge;
    return bridge;
}

// Being noreturn, it lets the methods below end without returning a value. A field "c" of class
// "a.B" is reported as "(a.B.c)".
[[noreturn]] void noJava(std::string_view what) {
    throw JavaError("there is no Java on this platform (" + std::string(what) + ")");
}

} // namespace

// The reference does not keep the bridge alive: fetch it again after an install() instead of
// storing it.
JavaBridge& JavaBridge::current() {
    static NoJavaBridge desktop;
    return installed() ? *installed() : desktop;
}

// Installing null brings the desktop fallback back.
void JavaBridge::install(std::shared_ptr<JavaBridge> bridge) {
    installed() = std::move(bridge);
}

JavaValue NoJavaBridge::getStatic(std::string_view className, std::string_view field, JavaKind) {
    noJava(std::string(className) + "." + std::string(field));
}

JavaValue NoJavaBridge::callStatic(std::string_view className, std::string_view method, JavaKind,
                                   const std::vector<JavaValue>&) {
    noJava(std::string(className) + "." + std::string(method));
}

JavaValue NoJavaBridge::call(const JavaRef&, std::string_view method, JavaKind,
                             const std::vector<JavaValue>&) {
    noJava(method);
}

JavaRef NoJavaBridge::construct(std::string_view className, const std::vector<JavaValue>&) {
    noJava(className);
}

JavaValue NoJavaBridge::callMethodById(const JavaRef&, std::string_view classPath, std::string_view method,
                                       std::string_view, JavaKind) {
    noJava(std::string(classPath) + "." + std::string(method));
}

} // namespace platform
