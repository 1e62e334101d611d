#pragma once
// What the stock popups' show operations hand their panels: a dictionary from lower-case text keys
// to values (texts and callbacks), read by the popup's "setPanelContext" handler.

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

using PopupAction = std::function<void()>;
using PopupContext = std::map<std::string, std::any, std::less<>>;

namespace popupcontext {

// The dictionary a panel context holds; none for any other context.
const PopupContext* dictionary(const std::any& context);
// The text under the key; none when absent or not a text.
std::optional<std::string> text(const PopupContext& context, std::string_view key);
// The callback under the key; none when absent or not a callback.
PopupAction action(const PopupContext& context, std::string_view key);

} // namespace popupcontext
