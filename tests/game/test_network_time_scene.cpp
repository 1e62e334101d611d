// Network time on the game's real scenes, with its server on 127.0.0.1 gone wrong: an answer no
// build of today can be given is refused, and one merely far ahead never hands out more time away
// than the device saw, so the player's real-time total stays true once honest time returns.

#include "state/clock/TimeController.h"
#include "state/time/CloudTime.h"
#include "tests/support/RealScenes.h"

#include <gtest/gtest.h>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

constexpr int64_t kYearMillis = 31'556'952'000;
constexpr int64_t kAwayMillis = 10 * 60'000;

class NetworkTimeSceneTest : public RealSceneTest {
protected:
    static int64_t realSeconds() { return TimeController::instance()->elapsedRealSeconds(); }
    // A ten-minute absence, back to the title; what the real-time total grew by.
    int64_t awayAndBack() {
        const int64_t before = realSeconds();
        game().moveClock(kAwayMillis);
        restart();
        return realSeconds() - before;
    }
};

} // namespace

TEST_F(NetworkTimeSceneTest, AServerFarAheadNeverInflatesTheRealTimeTotal) {
    ASSERT_NO_FATAL_FAILURE(bootAsReturningPlayer());
    ASSERT_TRUE(CloudTime::IsReady()) << "the honest server answered";
    // The boot itself takes a few seconds of frames; the absence is ten minutes.
    const auto aboutTenMinutes = [](int64_t grew) { return grew >= 600 && grew < 660; };

    game().setNetworkTimeAhead(50 * kYearMillis);
    EXPECT_PRED1(aboutTenMinutes, awayAndBack());
    EXPECT_TRUE(game().logged("more than 20 years after this build's date"));
    EXPECT_FALSE(CloudTime::IsReady());

    // Ten years ahead is believable on its own, but the device saw ten minutes pass.
    game().setNetworkTimeAhead(10 * kYearMillis);
    EXPECT_PRED1(aboutTenMinutes, awayAndBack());
    EXPECT_TRUE(CloudTime::IsReady());
    EXPECT_TRUE(game().logged("; crediting 00:10:"));

    // Honest again: the stamps taken on the wrong time lie ahead, and nothing more is credited.
    game().setNetworkTimeAhead(0);
    const int64_t grew = awayAndBack();
    EXPECT_GE(grew, 0);
    EXPECT_LT(grew, 60);
    EXPECT_PRED1(aboutTenMinutes, awayAndBack()) << "and time away counts again";
}
