#include "engine/desktop/WindowFit.h"

#include <algorithm>
#include <numeric>

namespace engine::desktop {

WindowSize fitWindow(WindowSize wanted, WindowSize usable, WindowBorders borders) {
    if (wanted.width <= 0 || wanted.height <= 0) return wanted;
    // The shape in its smallest whole steps: 540 x 960 is 60 steps of 9 x 16.
    const int divisor = std::gcd(wanted.width, wanted.height);
    const int stepW = wanted.width / divisor;
    const int stepH = wanted.height / divisor;
    const int roomW = usable.width - borders.left - borders.right;
    const int roomH = usable.height - borders.top - borders.bottom;
    int steps = divisor;
    if (roomW > 0 && roomH > 0) steps = std::min({divisor, roomW / stepW, roomH / stepH});
    // A window smaller than this shows nothing anyone could play on.
    const int fewest = std::max(1, (160 + stepH - 1) / stepH);
    steps = std::max(steps, std::min(fewest, divisor));
    return {stepW * steps, stepH * steps};
}

} // namespace engine::desktop
