/*
 * Keeps one process-wide screen state: size, density, safe area and the place the screen takes in
 * the back end's output. The main path is fitInto: areaIn picks the area that suits the allowed
 * shapes, setSize stores its size, then the placement is recorded for areaInOutput and fromOutput.
 * setShapeRange runs that path again for the last fitted output, so shapes may be given before or
 * after fitting.
 */
#include "engine/core/render/Screen.h"

#include <cmath>
#include <optional>

namespace engine {
namespace {
struct State {
    int width = 540;
    int height = 960;
    float dpi = 160;
    std::optional<Rect> safe;
    float narrowest = 0;
    float widest = 0;
    RectInt area{0, 0, 540, 960};
    PixelSize output{0, 0}; // none fitted yet
};
State& st() {
    static State s;
    return s;
}
} // namespace

int Screen::width() {
    return st().width;
}
int Screen::height() {
    return st().height;
}
float Screen::dpi() {
    return st().dpi;
}
Rect Screen::safeArea() {
    return st().safe.value_or(Rect(0, 0, static_cast<float>(st().width), static_cast<float>(st().height)));
}

void Screen::setShapeRange(float narrowest, float widest) {
    st().narrowest = narrowest > 0 ? narrowest : 0;
    st().widest = widest > 0 ? widest : 0;
    // A reversed range collapses onto its widest side: (2, 1) allows just the shape 1.
    if (st().widest > 0 && st().narrowest > st().widest) st().narrowest = st().widest;
    if (st().output.width > 0 && st().output.height > 0) fitInto(st().output);
}

RectInt Screen::areaIn(PixelSize output) {
    const int w = output.width, h = output.height;
    if (w <= 0 || h <= 0) return {0, 0, w, h};
    const double widest = st().widest, narrowest = st().narrowest;
    // A pixel of slack: a window a rounding away from an allowed shape gets no bars.
    if (widest > 0 && w > h * widest + 1) {
        // With widest 1.5, a 1000 x 500 output gives an area 750 wide at x = 125.
        const int aw = static_cast<int>(std::lround(h * widest));
        return {(w - aw) / 2, 0, aw, h};
    }
    if (narrowest > 0 && w < h * narrowest - 1) {
        // With narrowest 0.5, a 400 x 1000 output gives an area 800 high at y = 100.
        const int ah = static_cast<int>(std::lround(w / narrowest));
        return {0, (h - ah) / 2, w, ah};
    }
    return {0, 0, w, h};
}

RectInt Screen::areaInOutput() {
    return st().area;
}

Vector2 Screen::fromOutput(Vector2 p) {
    const RectInt& a = st().area;
    // Until an output is fitted the area's own height stands in, which makes the bottom offset 0.
    const int outputHeight = st().output.height > 0 ? st().output.height : a.height;
    const float bottom = static_cast<float>(outputHeight - (a.y + a.height));
    return {p.x - static_cast<float>(a.x), p.y - bottom};
}

void Screen::setSize(int width, int height) {
    st().width = width > 0 ? width : 1;
    st().height = height > 0 ? height : 1;
    st().area = {0, 0, st().width, st().height};
    st().output = {};
}

RectInt Screen::fitInto(PixelSize output) {
    const RectInt area = areaIn(output);
    setSize(area.width, area.height);
    // setSize has just cleared the placement and the output, so both must be written after it.
    st().area = {area.x, area.y, st().width, st().height};
    st().output = output;
    return st().area;
}

void Screen::setDpi(float dpi) {
    st().dpi = dpi > 0 ? dpi : 160;
}
void Screen::setSafeArea(const Rect& area) {
    st().safe = area;
}
void Screen::reset() {
    st() = State{};
}

} // namespace engine
