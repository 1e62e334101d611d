#include "progression/awards/AwardPanelHooks.h"

namespace {
// At namespace scope, so the hooks are listed (and seen missing) before the first award.
AwardPanelHooks currentHooks;
} // namespace

AwardPanelHooks& AwardPanelHooks::current() {
    return currentHooks;
}
