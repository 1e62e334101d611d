// The fuzz targets' seeds and every input they once crashed on, run again through their entry
// points.

#include "tests/engine/LogRecorder.h"
#include "tests/state/fuzz/FuzzTargets.h"
#include "tests/support/fuzz/FuzzReplay.h"

namespace {

TEST(StateFuzzCorpus, SeedsKeptInputsAndJunkRunCleanly) {
    enginetest::LogRecorder log;
    const uint8_t junk[] = {0, 0xff, '{', '"', 0x80, '}', '\n', '[', '\r', 'e'};
    for (const fuzzing::Target& target : fuzzing::stateTargets()) {
        SCOPED_TRACE(target.name);
        EXPECT_GT(fuzzing::replayCorpus(target, SNORVY_FUZZ_DIR), 0) << "every target has seeds";
        target.run(nullptr, 0);
        target.run(junk, sizeof junk);
    }
}

} // namespace
