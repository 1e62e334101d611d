#pragma once
// Entry point of the save-text fuzz target: arbitrary bytes as a save file's content, as a cloud
// copy's serialised text and as an unscrambled text. It must return without crashing, hanging or
// tripping a sanitizer, and traps when a store that loaded does not survive its own round trip.

#include <cstddef>
#include <cstdint>

namespace fuzzing {

void saveText(const uint8_t* data, size_t size);

} // namespace fuzzing
