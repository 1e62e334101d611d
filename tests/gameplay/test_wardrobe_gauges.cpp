// The wardrobe's total-level arc and the prize machine's level bar before and after a pull.

#include "gameplay/wardrobe/AvatarCustomisationPanel.h"
#include "gameplay/wardrobe/PrizeMachinePanel.h"

#include <gtest/gtest.h>

TEST(WardrobeGauges, TheArcGrowsFromACentredBandToTheWholeArcAtThreeTimesTheCap) {
    struct Case {
        int total, cap;
        float start, end;
    };
    for (const Case& c : {Case{0, 10, 0.35f, 0.65f}, Case{15, 10, 0.175f, 0.825f}, Case{30, 10, 0, 1},
                          Case{45, 10, 0, 1}, Case{6, 2, 0, 1},
                          // A cap of 0 or less is treated as 1 rather than dividing by it.
                          Case{1, 0, 0.35f - 0.35f / 3, 0.65f + 0.35f / 3}}) {
        const auto [start, end] = AvatarCustomisationPanel::arcFor(c.total, c.cap);
        EXPECT_NEAR(start, c.start, 1e-5f) << c.total << " of cap " << c.cap;
        EXPECT_NEAR(end, c.end, 1e-5f) << c.total << " of cap " << c.cap;
    }
}

TEST(WardrobeGauges, TheBarStartsWhereThePartStoodBeforeThePull) {
    struct Case {
        int level;
        float progress;
        float before, after;
    };
    for (const Case& c : {// A new part: below the bar's minimum, then empty.
                          Case{1, 0, -0.5f, 0},
                          // A level-1 duplicate: from empty to half way.
                          Case{1, 0.5f, 0, 0.5f},
                          // Levelled up from 2 to 3: the full bar of level 2 before.
                          Case{3, 0, 1 - 1.0f / 3, 1},
                          Case{2, 2.0f / 3, 1.0f / 3, 2.0f / 3}}) {
        EXPECT_NEAR(PrizeMachinePanel::barValue(c.level, c.progress, true), c.before, 1e-5f) << c.level;
        EXPECT_NEAR(PrizeMachinePanel::barValue(c.level, c.progress, false), c.after, 1e-5f) << c.level;
    }
}
