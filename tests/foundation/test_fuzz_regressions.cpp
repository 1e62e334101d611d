// Every input a fuzz target once crashed on is run again through the same entry point.

#include "tests/foundation/FoundationFixture.h"
#include "tests/foundation/fuzz/FuzzTargets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class FuzzRegressionTest : public foundationtest::FoundationTest {
protected:
    FuzzRegressionTest() { step(); }
};

std::vector<uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(FuzzRegressionTest, KeptInputsAndSeedsRunCleanly) {
    const std::filesystem::path root = std::filesystem::path(SNORVY_FUZZ_REGRESSIONS_DIR);
    const std::filesystem::path seeds = root.parent_path() / "seeds";
    int replayed = 0;
    for (const fuzzing::Target& target : fuzzing::targets()) {
        for (const std::filesystem::path& folder : {root / target.name, seeds / target.name}) {
            std::error_code ec;
            if (!std::filesystem::is_directory(folder, ec)) continue;
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                if (!entry.is_regular_file()) continue;
                SCOPED_TRACE(entry.path().string());
                std::vector<uint8_t> bytes = bytesOf(entry.path());
                target.run(bytes.data(), bytes.size());
                ++replayed;
            }
        }
    }
    EXPECT_GT(replayed, 0) << "the seed corpus is part of the replay";
}

TEST_F(FuzzRegressionTest, EachTargetTakesNoInputAndNonText) {
    const uint8_t junk[] = {0, 0xff, '\t', '\n', 0x80, '(', '-', ':', ':', '\r', 'e'};
    for (const fuzzing::Target& target : fuzzing::targets()) {
        target.run(nullptr, 0);
        target.run(junk, sizeof junk);
    }
}

} // namespace
