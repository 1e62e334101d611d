#include "progression/economy/EconomyAnalyticsHook.h"

namespace {
// At namespace scope, so the hooks are listed (and seen missing) before the first gift.
EconomyAnalyticsHook currentHook;
} // namespace

EconomyAnalyticsHook& EconomyAnalyticsHook::current() {
    return currentHook;
}
