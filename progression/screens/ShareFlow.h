#pragma once
// Sharing a picture of the screen: the please-wait overlay while the share camera works, then
// the share panel returning to the screen it came from. A failed capture stays on that screen and
// calls `failed`, which gives the screen's press back (the screen never left, so it will not
// arrive again to do it).

#include <functional>
#include <string_view>

namespace ShareFlow {
void share(bool questComplete, std::string_view returnUI, std::function<void()> failed);
}
