// Every input a fuzz target once crashed on is run again through the same entry point.

#include "tests/foundation/FoundationFixture.h"
#include "tests/foundation/fuzz/FuzzTargets.h"
#include "tests/support/fuzz/FuzzReplay.h"

#include <filesystem>

namespace {

class FuzzRegressionTest : public foundationtest::FoundationTest {
protected:
    FuzzRegressionTest() { step(); }
};

TEST_F(FuzzRegressionTest, KeptInputsAndSeedsRunCleanly) {
    for (const fuzzing::Target& target : fuzzing::foundationTargets()) {
        SCOPED_TRACE(target.name);
        // Requires at least one replayed input, because a wrong or empty directory would otherwise
        // pass unnoticed. The parent path is used so that the search is not limited to the
        // regressions folder.
        EXPECT_GT(
            fuzzing::replayCorpus(target, std::filesystem::path(SNORVY_FUZZ_REGRESSIONS_DIR).parent_path()),
            0)
            << "the seed corpus is part of the replay";
    }
}

TEST_F(FuzzRegressionTest, EachTargetTakesNoInputAndNonText) {
    // Holds a zero byte and bytes that are not valid UTF-8, among signs that parsers react to.
    const uint8_t junk[] = {0, 0xff, '\t', '\n', 0x80, '(', '-', ':', ':', '\r', 'e'};
    for (const fuzzing::Target& target : fuzzing::foundationTargets()) {
        // With length 0 the pointer is null, so a target must not read through it.
        target.run(nullptr, 0);
        target.run(junk, sizeof junk);
    }
}

} // namespace
