#pragma once
// Percent-encoding for the parts of a URL and for form bodies.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX" with
// upper-case hex digits, so the text is one path segment or query value whatever it holds.
std::string percentEncode(std::string_view text);

// "name=value&name=value" in the given order, both sides percent-encoded: the body of an
// "application/x-www-form-urlencoded" POST.
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields);

} // namespace platform
