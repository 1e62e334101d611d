/*
 * Fills the icon, title and body of the notifier panel from a PopupNote that arrives as a message,
 * and turns a press into a cancel of the current note.
 */
#include "ui/notifier/PopupNotifierPanel.h"

#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "ui/notifier/PopupNote.h"
#include "ui/notifier/PopupNotifierController.h"

PopupNotifierPanel::PopupNotifierPanel() {
    handle("setPanelContext", &PopupNotifierPanel::setPanelContext);
    handle("noteWasPressed", &PopupNotifierPanel::noteWasPressed);
}

void PopupNotifierPanel::setPanelContext(const std::any& theContext) {
    const auto* note = std::any_cast<PopupNote>(&theContext);
    if (note == nullptr) return;
    // A note without an icon sets a null picture, so the previous note's icon does not linger.
    if (engine::Image* image = floorIcon.get()) image->picture = note->icon;
    if (engine::Text* text = sign.get()) text->setText(note->title);
    if (engine::Text* text = speechBubble.get()) text->setText(note->body);
}

void PopupNotifierPanel::noteWasPressed() {
    PopupNotifierController::cancel();
}
