/*
 * Turns button presses into MenuController navigation, with a close sound for the ways back to the
 * main group.
 */
#include "ui/menu/MenuButtons.h"

#include "foundation/bus/NotificationServer.h"
#include "ui/bus/UiMessages.h"
#include "ui/close/CloseButton.h"
#include "ui/menu/MenuController.h"
#include "ui/sound/UISound.h"

namespace {
constexpr const char* kCloseSound = "UI_Button_Press_Close";
}

void MenuGoBack::goBackWasPressed() {
    UISound::play(kCloseSound);
    MenuController::clearToMain();
}

void MenuGoBack::goBackNoAd() {
    UISound::play(kCloseSound);
    MenuController::clearToMain();
}

void MenuGoBack::closeButtonWasPressed() {
    // Does nothing when there is no CloseButton instance.
    if (CloseButton* button = CloseButton::instance()) button->closeButtonWasPressed();
}

void MenuGoForward::showUIGroup(const std::string& groupName) {
    MenuController::showUI(groupName, {});
}

void MenuGoSideways::showUIGroup(const std::string& groupName) {
    MenuController::showUI(groupName, {});
}

void MenuCloseToMain::closeWasPressed() {
    UISound::play(kCloseSound);
    MenuController::clearToMain();
    // Posted last, so listeners run after the stack is emptied and the main group has been
    // requested.
    NotificationServer::instance().postNotification(kCloseButtonWasPressed);
}
