#pragma once
// Fuzz targets of the services: the A/B group document, support links, the support back end's
// replies and the friends' score replies. Each runs in the current engine's scene (the replay
// tests bring the services scene) or, without one, in an empty scene of its own.

#include "tests/support/fuzz/FuzzTarget.h"

namespace fuzzing {

// The bytes as a group document: read, written and read back, and applied to the tests.
void groupDocument(const uint8_t* data, size_t size);
// A first line naming the scheme ("snorvy" when there is no line break) and a link after it.
void deepLink(const uint8_t* data, size_t size);
// The bytes as the support back end's reply to a code.
void supportCodeReply(const uint8_t* data, size_t size);
// The bytes as the Graph reply of the friends' scores, read while the player "1000001" is
// logged in.
void scoreReply(const uint8_t* data, size_t size);

const std::vector<Target>& servicesTargets();

} // namespace fuzzing
