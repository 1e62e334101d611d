#pragma once
// Base64 of a byte text: standard (RFC 4648 alphabet, "=" padding) and the URL-safe alphabet
// without padding that signed web tokens use.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base64 {

std::string encode(std::string_view bytes);
// Standard alphabet; line breaks and blanks are skipped, padding is optional. None for any other
// character or a truncated group.
std::optional<std::string> decode(std::string_view text);

std::string encodeUrl(std::string_view bytes);
std::optional<std::string> decodeUrl(std::string_view text);

} // namespace Base64
