// libFuzzer entry for the expression target; see FuzzTargets.h.
#include "tests/foundation/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::expression(data, size);
    return 0;
}
