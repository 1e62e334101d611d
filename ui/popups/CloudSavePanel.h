#pragma once
// The choice between the save on this device and a differing one in the cloud, on the panel
// "SaveGamePanel": each side with its title, its highest wilds level and coins, and when it was
// last saved, and a button to play it. The panel asks once per question and answers once: a
// button (or the close button, which keeps this device's save) moves the panel out and gives the
// answer.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/cloud/CloudSaveChoice.h"

#include <any>

namespace engine {
class Text;
}

class CloudSavePanel : public engine::Component {
public:
    static constexpr const char* panelName = "SaveGamePanel";

    // The panel's context: the question and where its answer goes.
    struct Question {
        CloudSaveChoiceOffer offer;
        CloudSaveChoice::Answer answer;
    };

    // Shows the panel with the question (the game's asker). Without the panel the local save is
    // kept, and that is logged.
    static void ask(const CloudSaveChoiceOffer& offer, CloudSaveChoice::Answer answer);

    engine::Handle<engine::Text> LocalSaveTitle;
    engine::Handle<engine::Text> LocalSaveHighScore;
    engine::Handle<engine::Text> LocalSaveTime;
    engine::Handle<engine::Text> CloudSaveTitle;
    engine::Handle<engine::Text> CloudSaveHighScore;
    engine::Handle<engine::Text> CloudSaveTime;

    CloudSavePanel();

    void setPanelContext(const std::any& context);
    void panelWillMoveIn();
    void localSaveWasPressed();
    void cloudSaveWasPressed();

    // "Wilds level 7 · 1234 coins" in the player's language.
    static std::string statistics(int maxWildsLevel, int coinCount);

private:
    void answerWith(bool adoptCloudSave);

    Question question_;
};
