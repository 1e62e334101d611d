#include "foundation/sheets/GoogleDocRequester.h"

#include "foundation/hooks/Hook.h"
#include "foundation/log/TDebug.h"

#include <exception>
#include <memory>

namespace {

struct Installed {
    const void* owner = nullptr;
    GoogleDocRequester::Reader reader;
};

Installed installedNow;
const HookProbe probe{"GoogleDocRequester.install", [] { return static_cast<bool>(installedNow.reader); }};

Installed& current() {
    return installedNow;
}

} // namespace

void GoogleDocRequester::install(const void* owner, Reader reader) {
    current() = {owner, std::move(reader)};
}

void GoogleDocRequester::uninstall(const void* owner) {
    if (current().owner == owner) current() = {};
}

bool GoogleDocRequester::installed() {
    return static_cast<bool>(current().reader);
}

void GoogleDocRequester::requestSpreadsheet(const std::vector<GoogleDocUri>& googleDocList,
                                            Callback callback) {
    // A copy: the reader may install another one (or uninstall itself) while it runs.
    const Reader reader = current().reader;
    // Answered once, even by a reader that answers and then throws.
    auto answered = std::make_shared<bool>(false);
    callback = [answered, inner = std::move(callback)](const std::string& text, bool success) {
        if (*answered || !inner) return;
        *answered = true;
        inner(text, success);
    };
    if (!reader) {
        TDebug::LogWarning("[GoogleDocRequester] No spreadsheet reader is installed; " +
                           std::to_string(googleDocList.size()) + " document(s) not requested.");
        if (callback) callback("no spreadsheet reader is installed", false);
        return;
    }
    try {
        reader(googleDocList, callback);
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[GoogleDocRequester] The spreadsheet request failed: ") + e.what());
        if (callback) callback(e.what(), false);
    } catch (...) {
        TDebug::LogError("[GoogleDocRequester] The spreadsheet request failed");
        if (callback) callback("the spreadsheet request failed", false);
    }
}
