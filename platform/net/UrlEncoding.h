#pragma once
// Percent-encoding for the parts of a URL and for form bodies.

#include <optional>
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
using FormFields = std::vector<std::pair<std::string, std::string>>;
std::string formEncode(const FormFields& fields);
inline constexpr std::string_view formContentType = "Content-Type: application/x-www-form-urlencoded";

// %XX and "+" (a blank) decoded; a malformed escape stays as it is.
std::string formDecode(std::string_view text);
// The value of the first field named `name` of a query ("a=1&code=X%20Y" gives "X Y" for
// "code"); none when no field has the name. A field without "=" has the empty value.
std::optional<std::string> queryValue(std::string_view query, std::string_view name);

} // namespace platform
