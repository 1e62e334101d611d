#pragma once
// Small Android device queries and requests over the engine's Java bridge: the auto-rotate
// setting, runtime permissions (checked, and asked for through the maker's permission class),
// the game's page in the system settings, the internal files folder and the SDK level. Nothing in
// the game calls them. None throws: a failure is logged and answers the neutral result of each.

#include <cstdint>
#include <string>

class AndroidUtils {
public:
    static constexpr const char* permissionGranterClass = "com.dorarurivad.parcelkit.PermissionGranter";

    // True also when the setting cannot be read.
    static bool CanRotate();
    static bool HasReadPermission();
    static bool HasWritePermission();
    static bool HasCameraPermission();
    static void RequestReadPermission();
    static void RequestWritePermission();
    static void RequestCameraPermission();
    static void StartAndroidSettings();
    // The engine's persistent data folder when the internal folder cannot be had.
    static std::string GetInternalDataPath();
    // 0 when it cannot be read.
    static int32_t GetRunningSDK();
};
