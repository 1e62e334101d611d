#pragma once
// Where the game's link buttons and the rate-me prompt open their addresses: the desktop's
// browser by default (only http and https addresses, started without a shell); tests give a
// recording opener. A link that cannot be opened (no browser, a refused address) is said to the
// player on the stock error popup.

#include "platform/links/LinkOpener.h"

#include <memory>
#include <string_view>

namespace SystemBrowser {

// The text of the error popup shown when a link could not be opened.
inline constexpr std::string_view linkErrorKey = "link_open_error";

// None goes back to the desktop's browser.
void use(std::shared_ptr<platform::LinkOpener> opener);
// True when the address was handed to the browser; otherwise the player is told, on the stock
// error popup, and the log says which address failed.
bool openURL(std::string_view url);

} // namespace SystemBrowser
