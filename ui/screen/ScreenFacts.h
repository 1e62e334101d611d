#pragma once
// The few screen facts the fitting components share: the aspect ratio (width over height, so
// portrait screens give values below 1) and the safe area's insets in pixels, read from the
// engine's screen. Only a notched iPhone takes the insets into the layout: elsewhere a safe area
// (a desktop window manager's, say) leaves the interface as it is.

struct SafeScreenInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

namespace screenfacts {

float aspect();
// Never negative: a safe area the back end reports beyond the screen counts as no inset there.
SafeScreenInsets safeInsets();
bool hasNotch();

} // namespace screenfacts
