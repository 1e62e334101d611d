// The fuzz targets' seeds and every input they once crashed on, run again through their entry
// points.

#include "tests/engine/LogRecorder.h"
#include "tests/platform/fuzz/FuzzTargets.h"
#include "tests/support/fuzz/FuzzReplay.h"

namespace {

TEST(PlatformFuzzCorpus, SeedsKeptInputsAndJunkRunCleanly) {
    enginetest::LogRecorder log;
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 0, 0xff, '{', '"', 0x80, '}', '\n', 0xFF, 0xD8, 0xFF};
    for (const fuzzing::Target& target : fuzzing::platformTargets()) {
        SCOPED_TRACE(target.name);
        EXPECT_GT(fuzzing::replayCorpus(target, SNORVY_FUZZ_DIR), 0) << "every target has seeds";
        target.run(nullptr, 0);
        target.run(junk, sizeof junk);
    }
}

} // namespace
