#include "progression/links/SystemBrowser.h"

#include "foundation/log/TDebug.h"
#include "ui/popups/FullScreenErrorPanel.h"

#include <string>

namespace SystemBrowser {
namespace {

std::shared_ptr<platform::LinkOpener>& choice() {
    static std::shared_ptr<platform::LinkOpener> opener;
    return opener;
}

} // namespace

void use(std::shared_ptr<platform::LinkOpener> opener) {
    choice() = std::move(opener);
}

bool openURL(std::string_view url) {
    if (!choice()) choice() = std::make_shared<platform::DesktopLinkOpener>();
    if (choice()->openURL(url)) return true;
    // A button that does nothing reads as broken: the player is told the page could not open.
    TDebug::LogWarning("[SystemBrowser] The link could not be opened: " + std::string(url));
    FullScreenErrorPanel::showErrorPanel(linkErrorKey, nullptr);
    return false;
}

} // namespace SystemBrowser
