#pragma once
// HTML form bodies ("application/x-www-form-urlencoded") and the query values in links.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

inline constexpr std::string_view formContentType = "Content-Type: application/x-www-form-urlencoded";

// Every byte but letters, digits and "-._~" as %XX; a blank as "+".
std::string formEscape(std::string_view text);
// "a=1&b=x+y", in the order given.
std::string formEncode(const FormFields& fields);
// %XX and "+" decoded; a malformed escape stays as it is.
std::string formUnescape(std::string_view text);
// The value of the first field named `name` of a query ("a=1&code=X%20Y" gives "X Y" for
// "code"); none when no field has the name. A field without "=" has the empty value.
std::optional<std::string> queryValue(std::string_view query, std::string_view name);

} // namespace platform
