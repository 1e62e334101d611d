#pragma once
// "GameOverPanel", the end of a run: offers, the level reached and the best one, and play again,
// back to the guild, shop, wardrobe, options and share. One button acts per arrival.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class SimpleAnimator;

class GameOverPanel : public engine::Component {
public:
    engine::Handle<SimpleAnimator> moveInAnimation, buttonAppearAnimation;
    float delayBeforeShowingButtons = 0.5f;
    engine::Handle<engine::GameObject> specialOffers;
    engine::Handle<engine::Text> currentLevelText, maxLevelText;
    engine::Handle<engine::GameObject> achievementBadge;
    bool buttonWasPressed = false;

    // Set by the fight and the board: the next arrival shows the found-quest message.
    static inline bool showFoundQuest = false;

    GameOverPanel();

    static void showGameOver();
    void updateAchievementBadge();

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();

    void playButtonWasPressed();
    void interstitialDidReturn(bool wasShown);
    void mainMenuButtonWasPressed();
    void shopButtonWasPressed();
    void characterButtonWasPressed();
    void optionsButtonWasPressed();
    void shareButtonWasPressed();

private:
    bool takePress();
};
