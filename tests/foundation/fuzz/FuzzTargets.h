#pragma once
// Entry points of the foundation's fuzz targets. Each takes arbitrary bytes and must return without
// crashing, hanging or tripping a sanitizer. The libFuzzer executables call them, and the
// foundation tests replay every kept crash input through them.

#include "tests/support/fuzz/FuzzTarget.h"

namespace fuzzing {

// Splits the bytes into lines, tokenises each and runs them through the dispatcher with the
// built-in commands registered, as a script of the configuration text.
void scriptLines(const uint8_t* data, size_t size);
// Evaluates the bytes as an integer expression.
void expression(const uint8_t* data, size_t size);
// Reads the bytes with every number parser and the list readers.
void numberParsers(const uint8_t* data, size_t size);
// Reads the bytes as a configuration text and runs its "bootstrap" script.
void configurationText(const uint8_t* data, size_t size);

const std::vector<Target>& foundationTargets();

} // namespace fuzzing
