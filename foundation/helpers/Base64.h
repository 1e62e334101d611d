#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding) of a byte text.

#include <cstdint>
#include <string>
#include <string_view>

namespace Base64 {

std::string encode(std::string_view bytes);

} // namespace Base64
