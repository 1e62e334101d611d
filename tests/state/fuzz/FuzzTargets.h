#pragma once
// Fuzz targets of the state layer beyond the save text (SaveTextFuzz.h): the time servers' answers.

#include "tests/support/fuzz/FuzzTarget.h"

namespace fuzzing {

// The bytes as the body of the HTTP time fallback's answer.
void httpTimeReply(const uint8_t* data, size_t size);

const std::vector<Target>& stateTargets();

} // namespace fuzzing
