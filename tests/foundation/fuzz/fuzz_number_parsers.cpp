// libFuzzer entry for the number_parsers target; see FuzzTargets.h.
#include "tests/foundation/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::numberParsers(data, size);
    return 0;
}
