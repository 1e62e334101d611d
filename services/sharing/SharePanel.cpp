/*
 * Shows the captured picture in a panel and shares it when the button is pressed. The constructor
 * binds the panel messages to methods: the context chooses the set of texts, moving in re-arms the
 * button and loads the file at ShareController::CapturePath(), and moving out lets the texture go.
 * The capture has to be written before the panel moves in, since a missing or unreadable picture
 * closes the panel at once.
 */
#include "services/sharing/SharePanel.h"

#include "engine/core/render/Texture.h"
#include "engine/core/ui/RawImage.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "services/sharing/ShareController.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"

#include <filesystem>
#include <fstream>
#include <iterator>

SharePanel::SharePanel() {
    handle("setPanelContext", &SharePanel::setPanelContext);
    handle("panelWillMoveIn", &SharePanel::panelWillMoveIn);
    handle("panelDidMoveIn", &SharePanel::panelDidMoveIn);
    handle("panelDidMoveOut", &SharePanel::panelDidMoveOut);
}

void SharePanel::setPanelContext(const std::any& context) {
    // The pointer form of any_cast gives null for an empty context or one of another type instead
    // of throwing, so anything but a bool true selects the other set of texts.
    const bool* questGuild = std::any_cast<bool>(&context);
    isSharingQuestGuild = questGuild != nullptr && *questGuild;
}

void SharePanel::panelWillMoveIn() {
    if (SimpleAnimator* animator = SharePanelAnimator.get()) animator->moveToFront();
    buttonWasPressed = false;
    loadShareImage();
}

void SharePanel::panelDidMoveIn() {
    if (SimpleAnimator* animator = SharePanelAnimator.get())
        animator->restartAfterDelay(0.05f, true, nullptr);
}

void SharePanel::panelDidMoveOut() {
    // The member and the image each share ownership of the texture, so both must drop it before
    // its memory can be freed.
    texture.reset();
    if (engine::RawImage* image = shareImage.get()) image->texture.reset();
}

void SharePanel::loadShareImage() {
    const std::string path = ShareController::CapturePath();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        TDebug::LogError("[SharePanel] loadShareImage - Share image does not exist at path: " + path);
        close();
        return;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto loaded = std::make_shared<engine::Texture2D>(1, 1);
    if (!loaded->loadImage(bytes)) {
        TDebug::LogError("[SharePanel] loadShareImage - Share image could not be read: " + path);
        close();
        return;
    }
    // The member is replaced only once the bytes have decoded, so a failed load never puts a blank
    // texture into the image.
    texture = std::move(loaded);
    if (engine::RawImage* image = shareImage.get()) image->texture = texture;
}

std::string SharePanel::shareText() const {
    const std::vector<std::string>& keys =
        isSharingQuestGuild ? questGuildShareTextLocKeys : theWildsShareTextLocKeys;
    std::string text = LocalizationController::stringForKey(SystemHelper::randomElement(keys));
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    const std::string level = std::to_string(overseer != nullptr ? overseer->currentLevel() : 0);
    // The search resumes after the inserted digits. With level 12, "Level <1>! <1>" has its first
    // mark at 6, becomes "Level 12! <1>", and the search goes on from 8 to find the second mark at
    // 10.
    for (size_t at = text.find("<1>"); at != std::string::npos; at = text.find("<1>", at + level.size()))
        text.replace(at, 3, level);
    return text.empty() ? std::string(fallbackText) : text;
}

void SharePanel::shareButtonWasPressed() {
    // Only the first press of a showing shares; panelWillMoveIn clears the flag for the next one.
    if (buttonWasPressed) return;
    buttonWasPressed = true;
    ShareController::ShareScreenshot(shareText(), EnvironmentController::stringForKey("ShareURL"));
    close();
}

void SharePanel::close() {
    MenuController* menu = MenuController::instance();
    if (menu != nullptr && menu->hasCallingPanel())
        MenuController::returnToCallingPanel();
    else
        MenuController::clearToMain();
}
