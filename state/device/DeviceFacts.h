#pragma once
// What the running system tells about the device: the graphics processor's name, the device
// model, the platform, the screen and the input devices. The runner fills it from its back end
// before the first use of DeviceInfo; without that, what Linux itself reports is used.

#include <string>
#include <vector>

enum class DevicePlatform { Linux, Android, IOS, TvOS, Other };

struct DeviceFacts {
    std::string graphicsDeviceName;
    std::string deviceModel;
    // The operating system's name, release and machine ("Linux 6.1.0 x86_64").
    std::string operatingSystem;
    DevicePlatform platform = DevicePlatform::Linux;
    bool isEditor = false;
    bool touchSupported = false;
    bool stylusTouchSupported = false;
    std::vector<std::string> joystickNames;
    // An iPhone whose screen has a notch: only an iOS build's bridge can tell, so it stays false
    // on every build this runner makes.
    bool notchedIPhone = false;
    int screenWidth = 540;
    int screenHeight = 960;

    // The facts of this machine: the model from the firmware's product name, the system from
    // uname, the graphics name from $SNORVY_GPU_NAME (empty when unset: no rule decides, the level
    // is High).
    static DeviceFacts fromSystem();
};
