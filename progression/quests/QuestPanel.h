#pragma once
// The quest board "QuestPanel", the game's hub: one card per board quest, the wilds card and the
// shop, wardrobe, Facebook and options buttons. Finished quests are replaced as the board moves
// in; the first visits run the guild's tutorial (the free first quest, then the wilds).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine
class Pulsate;
class QuestDisplay;
class SimpleAnimator;

class QuestPanel : public engine::Component {
public:
    // Scene data. The card container holds the wilds card and the hidden template first, then
    // the cards, so a card's slot is its child position less 2.
    engine::Handle<engine::ScrollRect> scrollContainer;
    engine::Handle<QuestDisplay> firstDisplay;
    engine::Handle<engine::GameObject> theWildsDisplay;
    engine::Handle<Pulsate> theWildsPulse;
    engine::Handle<SimpleAnimator> bottomButtonsMover, scrollMover;
    engine::Handle<engine::GameObject> facebookButton, achievementBadge, inputBlocker;

    static constexpr int cardsAheadOfTheQuests = 2;

    bool hasBooted = false;
    bool hasMovedInEver = false;
    bool buttonWasPressed = false;
    bool openingShop = false;
    std::vector<engine::Handle<QuestDisplay>> allDisplays;
    engine::Handle<QuestDisplay> tutorialDisplay;

    QuestPanel();

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();

    void generateNewQuest(int index);
    void moveInQuestDisplays();
    void startButtonPulsates();

    void theWildsButtonWasPressed();
    void shopButtonWasPressed();
    void characterButtonWasPressed();
    void facebookButtonWasPressed();
    void optionsButtonWasPressed();
    void OpeningShop() { openingShop = true; }

    // The board's one press per visit: true for the first press, which takes it.
    bool takePress();
    // A press that leaves the board open (a "no", a refused payment) gives the press back.
    void releasePress() { buttonWasPressed = false; }
    // The slot a card shows.
    int slotOf(const QuestDisplay* display) const;

    void start() override;
    void onDestroy() override;

private:
    void sortDisplays();
    void observeOpeningShop();
    bool observingOpeningShop_ = false;
};
