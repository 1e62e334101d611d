#pragma once
// Where the game's link buttons and the rate-me prompt open their addresses: the desktop's
// browser by default (only http and https addresses, started without a shell); tests give a
// recording opener.

#include "platform/links/LinkOpener.h"

#include <memory>
#include <string_view>

namespace SystemBrowser {

// None goes back to the desktop's browser.
void use(std::shared_ptr<platform::LinkOpener> opener);
// True when the address was handed to the browser.
bool openURL(std::string_view url);

} // namespace SystemBrowser
