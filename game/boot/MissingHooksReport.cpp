#include "game/boot/MissingHooksReport.h"

#include "devtools/debug/DevelopmentBuild.h"
#include "engine/core/Log.h"
#include "foundation/hooks/Hook.h"

#include <set>
#include <string>

void logMissingHooks() {
    if (!DevelopmentBuild::isDevelopmentBuild()) return;
    // A new start of the game in the same process would only say it all again.
    static std::set<std::string> told;
    for (const MissingHook& hook : HookRegistry::missingWithWiring())
        if (told.insert(hook.name).second)
            engine::Log::warning("[Hooks] Not installed: " + hook.name + " (install it in " +
                                 (hook.wiringFile.empty() ? std::string("game/boot/") : hook.wiringFile) +
                                 ")");
}
