// The libFuzzer entry of one target: SNORVY_FUZZ_TARGETS names the function that lists a layer's
// targets, SNORVY_FUZZ_TARGET the target's name.
#include "engine/core/Log.h"
#include "tests/support/fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzzing {
const std::vector<Target>& SNORVY_FUZZ_TARGETS();
}

namespace {
void (*chosen)(const uint8_t*, size_t) = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Millions of inputs would each print their log lines; the fuzzer's own output is what counts.
    engine::Log::setStderrSilent(true);
    for (const fuzzing::Target& target : fuzzing::SNORVY_FUZZ_TARGETS())
        if (std::strcmp(target.name, SNORVY_FUZZ_TARGET) == 0) chosen = target.run;
    if (chosen == nullptr) {
        std::fprintf(stderr, "no fuzz target named %s\n", SNORVY_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    chosen(data, size);
    return 0;
}
