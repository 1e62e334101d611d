#include "progression/screens/GuildScreenHooks.h"

namespace {
// At namespace scope, so the hooks are listed before the first screen asks.
GuildScreenHooks currentHooks;
} // namespace

GuildScreenHooks& GuildScreenHooks::current() {
    return currentHooks;
}
