// libFuzzer entry for the configuration_text target; see FuzzTargets.h.
#include "tests/foundation/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::configurationText(data, size);
    return 0;
}
