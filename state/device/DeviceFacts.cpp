/*
 * Collects the facts Linux itself can give, from firmware files, one environment variable and
 * uname; a source that gives nothing leaves its text empty.
 */
#include "state/device/DeviceFacts.h"

#include <cstdlib>
#include <fstream>
#include <sys/utsname.h>

namespace {

std::string firstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    // Device-tree strings end in a NUL.
    while (!line.empty() && (line.back() == '\0' || line.back() == '\n' || line.back() == ' '))
        line.pop_back();
    return line;
}

} // namespace

DeviceFacts DeviceFacts::fromSystem() {
    DeviceFacts facts;
    if (const char* gpu = std::getenv("SNORVY_GPU_NAME")) facts.graphicsDeviceName = gpu;
    facts.deviceModel = firstLine("/sys/devices/virtual/dmi/id/product_name");
    // Boards without DMI tables may name their model in the device tree, so it is asked second.
    if (facts.deviceModel.empty()) facts.deviceModel = firstLine("/proc/device-tree/model");
    struct utsname system {};
    if (uname(&system) == 0)
        facts.operatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine;
    return facts;
}
