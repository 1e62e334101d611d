/*
 * Puts the please-wait overlay up, hands the capture to the screenShot hook, and lets one callback
 * settle both outcomes; with no hook it counts as failed.
 */
#include "progression/screens/ShareFlow.h"

#include "progression/screens/GuildScreenHooks.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/PleaseWaitPanel.h"

#include <string>

void ShareFlow::share(bool questComplete, std::string_view returnUI, std::function<void()> failed) {
    PleaseWaitPanel::show();
    // The returnUI view is copied into a string, since the hook may call back after share has
    // returned.
    auto done = [questComplete, screen = std::string(returnUI), failed = std::move(failed)](bool success) {
        PleaseWaitPanel::hide();
        if (success) {
            MenuController::callUIWithReturn("SharePanel", std::any(questComplete), screen);
            return;
        }
        if (failed) failed();
        MenuController::showUI(screen);
    };
    if (auto& shot = GuildScreenHooks::current().screenShot) {
        shot(questComplete, done);
    } else {
        done(false);
    }
}
