#include "engine/core/render/Screen.h"

#include <optional>

namespace engine {
namespace {
struct State {
    int width = 540;
    int height = 960;
    float dpi = 160;
    std::optional<Rect> safe;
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

void Screen::setSize(int width, int height) {
    st().width = width > 0 ? width : 1;
    st().height = height > 0 ? height : 1;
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
