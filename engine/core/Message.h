#pragma once
// Messages by name: an argument travels as std::any. Components declare the names they
// handle; everything else skips them silently.

#include <any>

namespace engine {

struct MessageOptions {
    // The original engine delivered to inactive objects only when asked; so do we.
    bool includeInactive = false;
};

} // namespace engine
