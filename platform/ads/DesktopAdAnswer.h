#pragma once
// How the desktop's placeholder ad network answers, so every branch of the game's ad flow can be
// played at a desk: fill (the ads play and pay), no fill (nothing ever loads), error (an ad is
// offered but fails to play) and skip (the ad plays and is closed early, without a reward).

#include <optional>
#include <string_view>

namespace platform {

enum class DesktopAdAnswer { Fill, NoFill, Error, Skip };

// "fill", "nofill" (also "no fill", "no_fill"), "error", "skip", in any case; none otherwise.
std::optional<DesktopAdAnswer> desktopAdAnswerFromName(std::string_view name);
std::string_view desktopAdAnswerName(DesktopAdAnswer answer);

// How long a placeholder ad plays. Longer than ten minutes nobody would sit through, and zero or
// less would end an ad before it began.
constexpr float kLongestDesktopAdSeconds = 600.0f;
// A number of seconds above 0 and at most kLongestDesktopAdSeconds; none for anything else.
std::optional<float> desktopAdSecondsFromText(std::string_view text);

} // namespace platform
