#pragma once
// Text forms the avatar record and the voice keys share.

#include <string>
#include <string_view>

namespace avatartext {

// A progress value as the record stores it: plain decimal with a point, at most 7 significant
// digits ("0", "0.5", "0.3333333").
std::string progressText(float progress);

// The text with every "_" followed by one or more digits removed ("bat_1" gives "bat").
std::string withoutNumberSuffixes(std::string_view text);

// Every occurrence of `what` removed.
std::string withoutAll(std::string_view text, std::string_view what);

} // namespace avatartext
