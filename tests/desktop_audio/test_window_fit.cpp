/*
 * Runs fitWindow over a table of screens and checks both the exact size and the 9:16 shape, which
 * goes in steps of 9 by 16 pixels.
 */
#include "engine/desktop/WindowFit.h"

#include <gtest/gtest.h>

using engine::desktop::fitWindow;
using engine::desktop::WindowBorders;
using engine::desktop::WindowSize;

TEST(WindowFit, TheWindowKeepsItsShapeInsideTheUsableArea) {
    struct Case {
        const char* what;
        WindowSize usable;
        WindowBorders borders;
        WindowSize expected;
    };
    const WindowSize wanted{540, 960};
    const Case cases[] = {
        {"a tall screen takes the wanted size", {2560, 1440}, {30, 1, 1, 1}, {540, 960}},
        {"exactly enough room", {540, 960}, {}, {540, 960}},
        // 1366 x 768 less a 27 px top panel and a 37 px title bar leaves 704 px: 44 steps of 16.
        {"a laptop screen with a panel and a title bar", {1366, 741}, {37, 0, 0, 0}, {396, 704}},
        {"a narrow usable area limits the width", {300, 2000}, {0, 2, 0, 2}, {288, 512}},
        {"an unknown area keeps the wanted size", {0, 0}, {}, {540, 960}},
        {"a tiny area still gives a window to play in", {50, 50}, {}, {90, 160}},
    };
    // In the narrow case 300 less two borders of 2 leaves 296, which holds 32 whole steps of 9:
    // 288 x 512.
    for (const Case& c : cases) {
        const WindowSize got = fitWindow(wanted, c.usable, c.borders);
        EXPECT_EQ(got, c.expected) << c.what << ": " << got.width << " x " << got.height;
        // Cross-multiplying avoids rounding: 396 * 16 and 704 * 9 are both 6336.
        EXPECT_EQ(got.width * 16, got.height * 9) << c.what;
    }
}
