#pragma once
// The ad code's delays: real seconds, hosted by the scene's AnimationHelper, so an ad's steps go
// on even while the game's time scale stands still. Without a host the step runs at once rather
// than never: an ad that never finishes would leave the sound down for good.

#include <functional>

namespace addelay {

void afterRealSeconds(float seconds, std::function<void()> step);

} // namespace addelay
