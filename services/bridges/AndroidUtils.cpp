/*
 * Small Android queries and requests made through the Java bridge. The public operations run their
 * bridge calls inside guarded(), which logs an exception and answers with a neutral value chosen
 * by the operation. The permission methods add only a name and a permission to two shared helpers.
 * Bridge answers are variants, so the code checks the kind held before using it.
 */
#include "services/bridges/AndroidUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/android/JavaBridge.h"

#include <exception>
#include <functional>
#include <optional>

using platform::JavaKind;
using platform::JavaRef;
using platform::JavaValue;

namespace {

// Runs one operation inside the one catch-all every operation has: failures are logged under the
// operation's name and answered with its neutral result.
template <class Result>
Result guarded(const char* operation, Result neutral,
               const std::function<Result(platform::JavaBridge&)>& body) {
    // Getting the bridge is part of the try block, so a failure there also ends in the neutral
    // result.
    try {
        return body(platform::JavaBridge::current());
    } catch (const std::exception& error) {
        engine::Log::error(std::string("[AndroidUtils] ") + operation + " - Error: " + error.what());
    } catch (...) {
        engine::Log::error(std::string("[AndroidUtils] ") + operation + " - Error: unknown error");
    }
    // Reached only after one of the catches, since a normal run returns from inside the try.
    return neutral;
}

// The activity, or none after the log line every operation with an activity check writes.
JavaRef activityFor(platform::JavaBridge& java, const char* operation) {
    // Logs but does not throw, so each caller has to test the reference and return its own
    // default.
    JavaRef activity = java.currentActivity();
    if (!activity)
        engine::Log::error(std::string("[AndroidUtils] ") + operation +
                           " - Error: Unable to get the current context");
    return activity;
}

// False can mean denied, no activity or a failed call; only the log tells them apart.
bool hasPermission(const char* operation, const char* permission) {
    return guarded<bool>(operation, false, [&](platform::JavaBridge& java) {
        JavaRef activity = activityFor(java, operation);
        if (!activity) return false;
        const JavaValue result =
            java.call(activity, "checkCallingOrSelfPermission", JavaKind::Int, {std::string(permission)});
        // Android answers 0 for granted and -1 for denied. An answer of another kind counts as
        // denied.
        return std::holds_alternative<int32_t>(result) && std::get<int32_t>(result) == 0;
    });
}

// Only starts the request and reports no outcome; the matching Has... method tells whether the
// permission is held. The bool exists because guarded() needs a result type, and it is dropped.
void requestPermission(const char* operation, const char* permission) {
    guarded<bool>(operation, false, [&](platform::JavaBridge& java) {
        // The permission class takes the activity as it is, also none.
        java.callStatic(AndroidUtils::permissionGranterClass, "grantPermission", JavaKind::Void,
                        {java.currentActivity(), std::string(permission)});
        return true;
    });
}

} // namespace

// Answers true whenever the setting cannot be read, so a failure does not look like a rotation
// lock. getInt without a default throws if the setting is missing, which guarded() also turns into
// true.
bool AndroidUtils::CanRotate() {
    return guarded<bool>("CanRotate", true, [](platform::JavaBridge& java) {
        JavaRef activity = activityFor(java, "CanRotate");
        if (!activity) return true;
        const JavaValue resolver = java.call(activity, "getContentResolver", JavaKind::Object, {});
        const JavaValue value = java.callStatic("android.provider.Settings$System", "getInt", JavaKind::Int,
                                                {resolver, std::string("accelerometer_rotation")});
        // 0 means that auto-rotation is off and gives false; 1 gives true, as does an answer that
        // is not an int.
        return !std::holds_alternative<int32_t>(value) || std::get<int32_t>(value) != 0;
    });
}

// The first text only labels log lines; the second is the permission Android checks.
bool AndroidUtils::HasReadPermission() {
    return hasPermission("HasReadPermission", "android.permission.READ_EXTERNAL_STORAGE");
}
bool AndroidUtils::HasWritePermission() {
    return hasPermission("HasWritePermission", "android.permission.WRITE_EXTERNAL_STORAGE");
}
bool AndroidUtils::HasCameraPermission() {
    return hasPermission("HasCameraPermission", "android.permission.CAMERA");
}
// The permission must be the same text as in HasReadPermission(), or the check would not reflect
// this request.
void AndroidUtils::RequestReadPermission() {
    requestPermission("RequestReadPermission", "android.permission.READ_EXTERNAL_STORAGE");
}
void AndroidUtils::RequestWritePermission() {
    requestPermission("RequestWritePermission", "android.permission.WRITE_EXTERNAL_STORAGE");
}
void AndroidUtils::RequestCameraPermission() {
    requestPermission("RequestCameraPermission", "android.permission.CAMERA");
}

// Opens the system's details page for this app, where the player can change permissions by hand.
void AndroidUtils::StartAndroidSettings() {
    guarded<bool>("StartAndroidSettings", false, [](platform::JavaBridge& java) {
        JavaRef activity = activityFor(java, "StartAndroidSettings");
        if (!activity) return false;
        const JavaValue name = java.call(activity, "getPackageName", JavaKind::Text, {});
        const std::string package =
            std::holds_alternative<std::string>(name) ? std::get<std::string>(name) : "";
        // The settings page finds the app through this URI, for example
        // "package:com.example.game".
        const JavaValue uri = java.callStatic("android.net.Uri", "parse", JavaKind::Object,
                                              {std::string("package:") + package});
        JavaRef intent = java.construct("android.content.Intent",
                                        {std::string("android.settings.APPLICATION_DETAILS_SETTINGS"), uri});
        java.call(activity, "startActivityForResult", JavaKind::Void, {intent, int32_t{0}});
        return true;
    });
}

std::string AndroidUtils::GetInternalDataPath() {
    // Worked out before the guarded call because it is also the neutral result, so every failure
    // gives this folder.
    const std::string persistent = engine::Paths::documentsDir();
    return guarded<std::string>("GetInternalDataPath", persistent, [&](platform::JavaBridge& java) {
        JavaRef activity = java.currentActivity();
        // Tested without activityFor(), so falling back for want of an activity writes no log
        // line.
        if (!activity) return persistent;
        // The method is looked up by class and JNI signature: "()Ljava/io/File;" means no
        // arguments and a File as result. A signature that does not match the Java method would
        // make the lookup fail.
        const JavaValue folder = java.callMethodById(activity, "android/content/ContextWrapper",
                                                     "getFilesDir", "()Ljava/io/File;", JavaKind::Object);
        const auto* file = std::get_if<JavaRef>(&folder);
        // Covers an answer of another kind and an empty reference; getAbsolutePath needs a real
        // File.
        if (file == nullptr || !*file) return persistent;
        const JavaValue path = java.callMethodById(*file, "java/io/File", "getAbsolutePath",
                                                   "()Ljava/lang/String;", JavaKind::Text);
        const auto* text = std::get_if<std::string>(&path);
        return text != nullptr ? *text : persistent;
    });
}

// 0 stands for unknown, as real API levels start at 1. A test such as "at least 23" is therefore
// false when the level could not be read.
int32_t AndroidUtils::GetRunningSDK() {
    return guarded<int32_t>("GetRunningSDK", 0, [](platform::JavaBridge& java) {
        // The dollar sign is Java's binary name for the nested class VERSION inside Build.
        const JavaValue level = java.getStatic("android.os.Build$VERSION", "SDK_INT", JavaKind::Int);
        return std::holds_alternative<int32_t>(level) ? std::get<int32_t>(level) : 0;
    });
}
