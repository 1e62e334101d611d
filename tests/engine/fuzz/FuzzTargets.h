#pragma once
// Fuzz targets of the engine: the preferences file.

#include "tests/support/fuzz/FuzzTarget.h"

namespace fuzzing {

// The bytes as prefs.json: loaded, every value read, saved, and loaded again, which must give
// the same values.
void prefsFile(const uint8_t* data, size_t size);

const std::vector<Target>& engineTargets();

} // namespace fuzzing
