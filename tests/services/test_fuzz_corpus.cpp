// The fuzz targets' seeds and every input they once crashed on, run again through their entry
// points in the services scene (a booted state store, the economy, the award panels).

#include "tests/services/ServicesFixture.h"
#include "tests/services/fuzz/FuzzTargets.h"
#include "tests/support/fuzz/FuzzReplay.h"

namespace {

class ServicesFuzzCorpus : public servicestest::ServicesTest {};

TEST_F(ServicesFuzzCorpus, SeedsKeptInputsAndJunkRunCleanly) {
    const uint8_t junk[] = {0, 0xff, '{', '"', 0x80, '}', '\n', '[', '\r', 'e', '?', '='};
    for (const fuzzing::Target& target : fuzzing::servicesTargets()) {
        SCOPED_TRACE(target.name);
        EXPECT_GT(fuzzing::replayCorpus(target, SNORVY_FUZZ_DIR), 0) << "every target has seeds";
        target.run(nullptr, 0);
        target.run(junk, sizeof junk);
        step();
    }
}

} // namespace
