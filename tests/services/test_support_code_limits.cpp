/*
 * Feeds the code redeemer a reply that never ends and checks that it gives up at its byte limit
 * with a failed status and no coins granted. Frames are stepped by hand until the callback fires
 * or twenty real seconds pass, while the longest frame's CPU time and the peak memory are
 * measured.
 */
#include "tests/engine/ThreadCpuTime.h"
#include "tests/services/SupportFixture.h"

#include <chrono>

namespace {
class SupportCodeLimitTest : public supporttest::SupportTest {};
} // namespace

TEST_F(SupportCodeLimitTest, AnEndlessReplyEndsAtItsLimitAndGrantsNothing) {
    server.flood();
    const long before = testsupport::currentMemoryMegabytes();
    testsupport::resetPeakMemory();
    const int coins = overseer->coinCount();
    std::optional<SupportCodeStatus> status;
    redeemer->redeemCustomerSupportCode("FLOOD1", [&status](SupportCodeStatus s) { status = s; });
    double longestFrame = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!status && std::chrono::steady_clock::now() < until) {
        const double started = enginetest::threadCpuSeconds();
        step();
        longestFrame = std::max(longestFrame, enginetest::threadCpuSeconds() - started);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The stored callback writes to the local status, so it is dropped before the ASSERT, which
    // can leave the function while a redemption is still open.
    redeemer->completionAction = nullptr;
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, SupportCodeStatus::failed);
    EXPECT_TRUE(loggedError("Got error from the server: the reply is larger than " +
                            std::to_string(CodeRedeemController::replyMaxBytes) + " bytes"));
    EXPECT_EQ(overseer->coinCount(), coins);
    EXPECT_LT(longestFrame, 0.1);
    RecordProperty("longest_frame_ms", static_cast<int>(longestFrame * 1000));
    EXPECT_LT(testsupport::peakMemoryMegabytes() - before, 150);
    RecordProperty("memory_growth_mb", static_cast<int>(testsupport::peakMemoryMegabytes() - before));
}
