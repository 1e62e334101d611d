// The hooks that game/ cannot install yet, because what they call is not built. Each name goes
// once its other side lands and its layer's wiring file in game/boot/ installs it (the failure
// names the file): the real-scene tests fail
// on a hook missing beyond this list, and on a hook listed here that is installed.

#include "tests/support/RealScenes.h"

namespace testsupport {

const std::vector<std::string>& stillMissingHooks() {
    static const std::vector<std::string> names = {};
    return names;
}

} // namespace testsupport
