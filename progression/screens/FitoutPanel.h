#pragma once
// The title screen ("FitoutPanel"). On the very first run it shows the carousel of hero bodies in
// place of the title menu; the chosen body starts the training fight.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

class HorizontalScrollSnap;
class Pulsate;
class SimpleAnimator;

class FitoutPanel : public engine::Component {
public:
    static constexpr const char* panelName = "FitoutPanel";

    engine::Handle<SimpleAnimator> menuAnimator;
    engine::Handle<Pulsate> playButton;
    std::vector<engine::Handle<engine::GameObject>> objectsToHideOnFirstPlaythrough;
    engine::Handle<SimpleAnimator> chooseCharacterMover;
    // Kept hidden; every carousel page is a copy of it.
    engine::Handle<engine::GameObject> bodySelectionItem;
    engine::Handle<HorizontalScrollSnap> bodyScrollSnap;

    FitoutPanel();

    void panelWillMoveIn();
    void panelDidMoveIn();
    // Shown again while it stayed on screen under one of its popups: presses count again.
    void panelAlreadyIn() { buttonWasPressed_ = false; }
    void avatarSelectButtonWasPressed();
    void questGuildButtonWasPressed();
    void wildsButtonWasPressed();
    void optionsButtonWasPressed();

    bool buttonWasPressed() const { return buttonWasPressed_; }
    bool avatarSelectionBootstrapped() const { return avatarSelectionBootstrapped_; }

private:
    void bootstrapAvatarSelection();

    bool buttonWasPressed_ = false;
    bool avatarSelectionBootstrapped_ = false;
};
