#include "progression/links/SystemBrowser.h"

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
    return choice()->openURL(url);
}

} // namespace SystemBrowser
