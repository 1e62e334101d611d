#include "devtools/debug/DevelopmentBuild.h"

namespace DevelopmentBuild {
namespace {

std::optional<bool>& overridden() {
    static std::optional<bool> value;
    return value;
}

} // namespace

bool isDevelopmentBuild() {
    if (overridden()) return *overridden();
#ifdef SNORVY_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

void overrideForTests(std::optional<bool> isDevelopment) {
    overridden() = isDevelopment;
}

} // namespace DevelopmentBuild
