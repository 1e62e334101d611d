// libFuzzer entry for the save-text target; see SaveTextFuzz.h.
#include "tests/state/fuzz/SaveTextFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::saveText(data, size);
    return 0;
}
