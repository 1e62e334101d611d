/*
 * Draws one quest card and turns its button presses into purchases, sessions and replacements.
 * UpdateDisplay works out the card's state from the bound quest and the player's furthest wilds
 * level, and update calls it again while a cooldown runs. Buy, Play and Skip each take the board's
 * press guard first, so a path that leaves the player on the card has to give it back. A purchase
 * runs from the coin check through an optional confirmation to confirmPurchase, which charges,
 * saves and then either stops at Play or starts the quest. Popup answers reach the card through a
 * handle, since they arrive later.
 */
#include "progression/quests/QuestDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "foundation/log/TDebug.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/motion/Pulsate.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/economy/EconomyText.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestPanel.h"
#include "progression/screens/GuildScreenHooks.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/AreYouSurePopup.h"

#include <map>

namespace {

using economyText::replaceAll;

// A handle that no longer resolves is passed over, so a card with unassigned scene parts still
// draws the rest.
void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

void setText(const engine::Handle<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->setText(std::move(text));
}

// Trims and lowercases an id so that equipped and required parts compare equal whatever their
// spelling in case or outer spaces.
std::string normalisedId(std::string_view id) {
    return economyText::lowered(economyText::trimmed(id));
}

} // namespace

// Rounds to whole minutes first and picks the format afterwards, so 59.6 becomes 60 and is shown
// as one hour. Negative time counts as 0. For 125 minutes, <1> becomes 2 and <2> becomes "05".
std::string QuestDisplay::cooldownText(float minutesRemaining) {
    const int minutes = std::max(engine::Mathf::roundToInt(minutesRemaining), 0);
    std::string time;
    if (minutes >= 60) {
        const int rest = minutes % 60;
        time = replaceAll(LocalizationController::stringForKey("show_time_hours_minutes"), "<1>",
                          std::to_string(minutes / 60));
        // The leading zero keeps the minutes at two digits after the hours.
        time = replaceAll(std::move(time), "<2>", (rest < 10 ? "0" : "") + std::to_string(rest));
    } else {
        time = replaceAll(LocalizationController::stringForKey("show_time_minutes"), "<1>",
                          std::to_string(minutes));
    }
    return replaceAll(LocalizationController::stringForKey("quest_guild_quest_regenerating"), "<1>", time);
}

// Chooses the state, shows that state's group and fills in only that group's fields. Locked and
// Cooling return early, leaving the Ready fields with their previous values until the card is
// Ready. Without a bound quest nothing changes, not even the state.
void QuestDisplay::UpdateDisplay() {
    const QuestDefinition* quest = MyQuestDefinition.get();
    if (quest == nullptr) return;
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    // With no overseer the furthest level counts as 0, so a quest with any wilds requirement shows
    // as locked.
    const int furthest = overseer ? overseer->maxWildsLevel() : 0;

    // The lock is tested before the cooldown, so a quest that is both shows its wilds requirement
    // and not a countdown.
    if (quest->RequiresWildsLevel > 0 && quest->RequiresWildsLevel >= furthest) {
        state_ = State::Locked;
    } else if (quest->IsCurrentlyInCooldown()) {
        state_ = State::Cooling;
    } else {
        state_ = State::Ready;
    }
    setActive(WildsRequirementItems, state_ == State::Locked);
    setActive(RegeneratingItems, state_ == State::Cooling);
    setActive(ReadyItems, state_ == State::Ready);

    switch (state_) {
    case State::Locked:
        setText(WildsRequirementText,
                replaceAll(LocalizationController::stringForKey("quest_guild_required_wilds_level"), "<1>",
                           std::to_string(quest->RequiresWildsLevel)));
        return;
    case State::Cooling:
        // Remembers the rounded minute on show, using the same rounding as update, which redraws
        // only once this number differs.
        shownCooldownMinutes_ = engine::Mathf::roundToInt(quest->MinutesOfCooldownRemaining());
        setText(RegeneratingText, cooldownText(quest->MinutesOfCooldownRemaining()));
        return;
    case State::Ready:
        break;
    }

    setText(EnemyName, quest->QuestName);
    if (engine::Image* image = EnemyImage.get()) {
        auto& picture = GuildScreenHooks::current().enemyPicture;
        // The last stage is the boss, as GenerateMission builds it, so its enemy gives the card
        // its picture. Without the hook or any stages the picture is cleared, so none lingers from
        // an earlier quest.
        image->picture = picture && !quest->Stages.empty() ? picture(quest->Stages.back().Enemy) : nullptr;
    }
    // One target marker shows per stage: with five markers, a three-stage quest shows the first
    // three. Stages beyond the number of markers get none.
    for (size_t k = 0; k < Targets.size(); ++k)
        setActive(Targets[k], k < quest->Stages.size());
    setText(LevelText, replaceAll(LocalizationController::stringForKey("level_current_a"), "<1>",
                                  std::to_string(quest->BaseLevel)));
    showRequirements();
    setText(RewardCount, "x" + std::to_string(quest->Rewards.size()));
    // Buy and Play exclude each other, which GetPulsate relies on to find the one visible button.
    setActive(BuyButton, !quest->HasBeenPurchased);
    setActive(PlayButton, quest->HasBeenPurchased);
    if (!quest->HasBeenPurchased) setText(CoinCost, std::to_string(quest->CoinCost));
}

// Shows either the required part's picture with an empty label, or the level picture with a label
// such as "+12". An item takes precedence over a level, in the same order as the buy and play
// checks.
void QuestDisplay::showRequirements() {
    const QuestDefinition& quest = *MyQuestDefinition;
    const bool any = quest.HasRequirements();
    for (const auto& parent : RequiredParents)
        setActive(parent, any);
    if (!any) return;
    std::shared_ptr<engine::Picture> picture = RequiredLevelSVG;
    std::string label;
    if (!quest.RequiredItem.empty()) {
        auto& partPicture = GuildScreenHooks::current().partPicture;
        picture = partPicture ? partPicture(normalisedId(quest.RequiredItem)) : nullptr;
    } else {
        label = "+" + std::to_string(quest.RequiredLevel);
    }
    // Picture and label are both written every time, so a card that changes from a level to an
    // item requirement loses its old "+" text.
    for (const auto& image : RequiredImages)
        if (engine::Image* i = image.get()) i->picture = picture;
    for (const auto& text : RequiredLevels)
        setText(text, label);
}

void QuestDisplay::update() {
    // A cooling card counts down on its own and opens when its time is up.
    if (state_ != State::Cooling || !MyQuestDefinition) return;
    // Redraws when the cooldown has ended or the rounded minute has changed, which spares the
    // other frames the text and activation work.
    if (!MyQuestDefinition->IsCurrentlyInCooldown() ||
        engine::Mathf::roundToInt(MyQuestDefinition->MinutesOfCooldownRemaining()) != shownCooldownMinutes_)
        UpdateDisplay();
}

Pulsate* QuestDisplay::GetPulsate() {
    for (const auto* button : {&BuyButton, &PlayButton})
        if (engine::GameObject* object = button->get(); object && object->activeSelf())
            return object->getComponent<Pulsate>();
    TDebug::LogError(
        "[QuestDisplay] Tried to get Puslate when neither the BuyButton or PlayButton are active. This "
        "seems very wrong.");
    return nullptr;
}

// UpdateDisplay reads MyQuestDefinition, so the replacement quest must be bound before the
// animation reaches this event.
void QuestDisplay::NewQuestAnimationHalfway() {
    if (engine::GameObject* parent = gameObject()->parent())
        gameObject()->setSiblingIndex(static_cast<int>(parent->childCount()) - 1);
    UpdateDisplay();
}

// A card without a board has no guard to ask and accepts the press.
bool QuestDisplay::takePress() {
    QuestPanel* panel = board.get();
    return panel == nullptr || panel->takePress();
}

void QuestDisplay::releasePress() {
    if (QuestPanel* panel = board.get()) panel->releasePress();
}

// Checks the balance before asking for confirmation, but takes no coins here; confirmPurchase does
// that. The press stays taken while a popup is open and is given back by the no answer or by
// confirmPurchase.
void QuestDisplay::BuyButtonWasPressed() {
    if (!MyQuestDefinition || !takePress()) return;
    const QuestDefinition& quest = *MyQuestDefinition;
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    if (overseer == nullptr || overseer->coinCount() < quest.CoinCost) {
        // Tells the coin panel where to return to and which ad placement it was opened for.
        const std::map<std::string, std::string> context{{"ReturnUI", "QuestPanel"},
                                                         {"AdPlacement", "SpecialOfferFreeCoinsBuyQuest"}};
        MenuController::prepareUI("NotEnoughCoinsPanel");
        if (MenuController* menu = MenuController::instance())
            menu->showPanel("NotEnoughCoinsPanel", std::any(context));
        releasePress();
        return;
    }
    // The popup may be answered after this card is gone, so the callbacks hold a handle and do
    // nothing if it no longer resolves.
    engine::Handle<QuestDisplay> self(this);
    auto yes = [self] {
        if (QuestDisplay* me = self.get()) me->confirmPurchase();
    };
    auto no = [self] {
        if (QuestDisplay* me = self.get()) me->releasePress();
    };
    // The player is asked only when the quest has a requirement, because coins would be spent on
    // something that may not be playable yet.
    if (!quest.RequiredItem.empty()) {
        AreYouSurePopup::showAreYouSure("quest_guild_required_equipment", yes, no);
    } else if (quest.RequiredLevel > 0) {
        AreYouSurePopup::showAreYouSure("quest_guild_required_equipment_level", yes, no);
    } else {
        confirmPurchase();
    }
}

// Coins are taken first, and the quest is marked as bought only if that succeeds. The balance may
// have changed while the popup was open, so the earlier check is not enough.
void QuestDisplay::confirmPurchase() {
    QuestDefinition& quest = *MyQuestDefinition;
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    if (overseer == nullptr || !overseer->decreaseCoins(quest.CoinCost)) {
        releasePress();
        return;
    }
    quest.HasBeenPurchased = true;
    // Saves right after the flag is set, so the purchase is stored before any session starts.
    if (QuestController* quests = QuestController::instanceIfPresent()) quests->SaveState();
    setActive(BuyButton, false);
    setActive(PlayButton, true);
    GuildScreenHooks& hooks = GuildScreenHooks::current();
    if (hooks.logEventCurrencySpentCoins) hooks.logEventCurrencySpentCoins(quest.CoinCost, "quest");
    if (hooks.logEventQuestUnlocked) hooks.logEventQuestUnlocked(quest.QuestName, quest.CoinCost);
    if (quest.HasRequirements()) {
        // Bought but not yet wearable: the card now offers Play.
        releasePress();
        return;
    }
    // PlayButtonWasPressed takes the press itself, so it must be free again before the call.
    releasePress();
    PlayButtonWasPressed();
}

// Checks the requirement against what the player wears now. If it is not met, the customisation
// panel opens with a way back to the board; otherwise the session starts and the view switches to
// the game.
void QuestDisplay::PlayButtonWasPressed() {
    if (!MyQuestDefinition || !takePress()) return;
    const QuestDefinition& quest = *MyQuestDefinition;
    const GuildScreenHooks& hooks = GuildScreenHooks::current();
    if (!quest.RequiredItem.empty()) {
        const std::string required = normalisedId(quest.RequiredItem);
        const std::string weapon = hooks.currentWeaponId ? normalisedId(hooks.currentWeaponId()) : "";
        const std::string hat = hooks.currentHatId ? normalisedId(hooks.currentHatId()) : "";
        // Either slot can satisfy the requirement: the quest opens if the weapon or the hat
        // matches. The required id goes along to the customisation panel.
        if (required != weapon && (hat.empty() || required != hat)) {
            MenuController::callUIWithReturn("AvatarCustomisationPanel", std::any(required), "QuestPanel");
            return;
        }
    } else if (quest.RequiredLevel > 0) {
        // Without the hook the worn level counts as 0, so a level quest leads to the customisation
        // panel.
        const int worn = hooks.currentTotalPartLevel ? hooks.currentTotalPartLevel() : 0;
        if (worn < quest.RequiredLevel) {
            MenuController::callUIWithReturn("AvatarCustomisationPanel", std::any(), "QuestPanel");
            return;
        }
    }
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance())
        overseer->startNewSession(MyQuestDefinition, true);
    MenuController::switchMainGroup("GameView");
    MenuController::clearToMain();
}

void QuestDisplay::SkipButtonWasPressed() {
    if (!MyQuestDefinition || !takePress()) return;
    engine::Handle<QuestDisplay> self(this);
    AreYouSurePopup::showAreYouSure(
        "quest_guild_skip_quest",
        [self] {
            QuestDisplay* me = self.get();
            if (me == nullptr) return;
            // The slot is looked up when the player answers, not when the button was pressed.
            if (QuestPanel* panel = me->board.get()) panel->generateNewQuest(panel->slotOf(me));
        },
        [self] {
            if (QuestDisplay* me = self.get()) me->releasePress();
        });
}
