#pragma once
// Opens a web address in the system browser. Addresses come from tuning values that remote
// settings can override, so only http and https addresses are opened; anything else is refused
// with a log line. The desktop opens them with xdg-open (DesktopLinkOpener); tests record them
// (RecordingLinkOpener).

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the address was handed to the browser.
    virtual bool openURL(std::string_view url) = 0;

    // An http or https address with a host, and no spaces or control characters.
    static bool isWebAddress(std::string_view url);
};

// xdg-open, started without a shell with the address as its one argument.
class DesktopLinkOpener : public LinkOpener {
public:
    explicit DesktopLinkOpener(std::string program = "xdg-open") : program(std::move(program)) {}
    bool openURL(std::string_view url) override;

private:
    std::string program;
};

// Keeps every address it would open (refused ones are refused as on the desktop).
class RecordingLinkOpener : public LinkOpener {
public:
    std::vector<std::string> opened;
    bool openURL(std::string_view url) override;
};

} // namespace platform
