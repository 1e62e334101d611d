#pragma once
// Texts that may repeat a secret (a reply echoing the token it was sent with, an error naming
// it): the copy that may be logged or shown has every occurrence marked out.

#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kScrubbedSecretMark = "(token)";

std::string withoutSecret(std::string text, std::string_view secret);

// Whether the text has a control character (a line break among them), which would end a header
// line and start another of the server's choosing.
bool hasControlCharacter(std::string_view text);

} // namespace platform
