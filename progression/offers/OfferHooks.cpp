#include "progression/offers/OfferHooks.h"

namespace {
// At namespace scope, so its hooks are listed before anything calls them.
OfferHooks installed;
} // namespace

OfferHooks& OfferHooks::current() {
    return installed;
}
