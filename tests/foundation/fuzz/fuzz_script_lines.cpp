// libFuzzer entry for the script_lines target; see FuzzTargets.h.
#include "tests/foundation/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::scriptLines(data, size);
    return 0;
}
