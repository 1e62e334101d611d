// The wardrobe and the prize machine on the game's real scenes: parts worn from the carousels
// reach the hero in play; a pull spends the price, a duplicate levels its part up and both stay
// through a restart; a pull that draws nothing gives the coins back.

#include "engine/core/GameObject.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/avatar/HeroHolder.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "gameplay/wardrobe/PrizeMachinePanel.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/AnalyticsRecords.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <nlohmann/json.hpp>

#include <any>
#include <fstream>
#include <string>
#include <vector>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

engine::GameObject* descendant(engine::GameObject* object, std::string_view name) {
    if (object == nullptr) return nullptr;
    if (object->name() == name) return object;
    for (size_t i = 0; i < object->childCount(); ++i)
        if (engine::GameObject* found = descendant(object->child(i), name)) return found;
    return nullptr;
}
bool hasDescendant(engine::GameObject* object, std::string_view name) {
    return descendant(object, name) != nullptr;
}

class WardrobeScreensTest : public RealSceneTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = {"-sendAnalytics", "yes"};
        return o;
    }
    // A player past the training, on the title screen, wearing the ranger with the starting
    // sword and no hat, owning the wizard's hat and the axe besides, with `coins`.
    void returningPlayer(int coins) {
        boot();
        for (TutorialStep done : {TutorialStep::CharacterSelect, TutorialStep::TargetDummy1,
                                  TutorialStep::TargetDummy2, TutorialStep::TargetDummy3})
            TutorialProgress::CompleteTutorialStep(done);
        avatars().unlockAvatarBody("hero_ranger_1", 1);
        avatars().unlockAvatarHat("hat_wizard", 1);
        avatars().unlockAvatarWeapon("weapon_axe", 1);
        AvatarController::setCurrentAvatarBody("hero_ranger_1", true);
        if (coins > 0) PlaytimeOverseer::instance()->increaseCoins(coins);
        step(60);
        restart();
        step(90);
    }
    // As the quest board opens it; here it returns to the title.
    void openWardrobe() {
        MenuController::callUIWithReturn("AvatarCustomisationPanel", std::any(), "FitoutPanel");
        step(40);
        ASSERT_TRUE(MenuController::panelIsShowing("AvatarCustomisationPanel"));
    }
    void openPrizeMachine() {
        openWardrobe();
        press("PrizeMachineButton");
        step(40);
        ASSERT_TRUE(MenuController::panelIsShowing("PrizeMachinePanel"));
    }
    // Every part the game offers, owned at level 1 and half way to level 2, so that any pull is
    // a duplicate that levels its part up.
    void ownEverythingHalfWay() {
        for (const auto* list : {&avatars().avatarBodyTemplates, &avatars().avatarWeaponTemplates,
                                 &avatars().avatarHatTemplates})
            for (const AvatarPartTemplatePtr& part : *list)
                if (part) avatars().unlockAvatarPart(kindOf(*list), part->name, 1);
        for (int kind = 0; kind < 3; ++kind)
            for (const auto& owned : kind == 0   ? avatars().unlockedAvatarBodies()
                                     : kind == 1 ? avatars().unlockedAvatarWeapons()
                                                 : avatars().unlockedAvatarHats())
                owned->ProgressToNextLevel = 0.5f;
        avatars().saveState();
    }
    static AvatarUnlockType kindOf(const std::vector<AvatarPartTemplatePtr>& list) {
        return &list == &avatars().avatarBodyTemplates     ? AvatarUnlockType::Body
               : &list == &avatars().avatarWeaponTemplates ? AvatarUnlockType::Weapon
                                                           : AvatarUnlockType::Hat;
    }
    static AvatarController& avatars() { return *AvatarController::instance(); }
    static int coins() { return PlaytimeOverseer::instance()->coinCount(); }
    // The text of an object given by a path of names ("Holder/Label"), each a descendant of the
    // one before.
    std::string text(std::string_view path) {
        const size_t slash = path.find('/');
        engine::GameObject* found = find(path.substr(0, slash));
        for (size_t at = slash; found != nullptr && at != std::string_view::npos;) {
            const size_t end = path.find('/', at + 1);
            found =
                descendant(found, path.substr(at + 1, end == std::string_view::npos ? end : end - at - 1));
            at = end;
        }
        engine::Text* t = found ? found->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    std::vector<nlohmann::json> analytics(std::string_view event) {
        return testsupport::analyticsRecords(game().documentsDir(), event);
    }
    // Presses a carousel's arrow and lets the row settle on the next page.
    void next(const std::string& kind) {
        press(kind + "NextButton");
        step(90);
    }
};

} // namespace

TEST_F(WardrobeScreensTest, TheWardrobeWearsAnOwnedPartAndTheHeroInPlayShowsIt) {
    returningPlayer(0);
    openWardrobe();
    expectGolden("wardrobe_en");
    EXPECT_EQ(text("TotalLevelButton/Label"), "+2") << "the ranger and the sword, at level 1 each";
    engine::GameObject* hero = engine::findObjectOfType<HeroHolder>(true)->CurrentHeroObject();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hasDescendant(hero, "hat_wizard"));

    // The first hat after the bare head is the helmet, not owned: shown, never worn.
    next("Hat");
    press("PlayButton");
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("FitoutPanel")) << "play returns where the wardrobe came from";
    EXPECT_EQ(AvatarController::getCurrentAvatar()->HatId, "");

    // The wizard's hat is owned: worn, saved, and the hero in play wears it.
    openWardrobe();
    next("Hat");
    next("Hat");
    EXPECT_EQ(text("HatProgressSlider/Level"), "+1");
    press("PlayButton");
    step(40);
    EXPECT_EQ(AvatarController::getCurrentAvatar()->HatId, "hat_wizard");
    hero = engine::findObjectOfType<HeroHolder>(true)->CurrentHeroObject();
    EXPECT_TRUE(hasDescendant(hero, "hat_wizard")) << "the hero in play was not dressed again";
    restart();
    EXPECT_EQ(AvatarController::getCurrentAvatar()->HatId, "hat_wizard") << "the outfit was not saved";
}

TEST_F(WardrobeScreensTest, APullWithADuplicateLevelsItsPartUpAndBothSurviveARestart) {
    returningPlayer(1000);
    ownEverythingHalfWay();
    // The achievement of a full wardrobe has had its banner.
    step(480);
    // The duplicate's explanation is shown once; this player has read it.
    TutorialProgress::CompleteTutorialStep(TutorialStep::DuplicateEquipment);
    openPrizeMachine();
    EXPECT_EQ(text("BuyButton/Label"), "200");
    press("BuyButton");
    press("BuyButton");
    EXPECT_EQ(coins(), 800) << "a second press during the pull buys nothing";

    // Dispensed, the bar shows, then it fills from half way.
    step(135);
    expectGolden("prize_machine_pull_en");
    step(120);
    const std::vector<nlohmann::json> crates = analytics("EVENT_CRATE_OPENED");
    ASSERT_EQ(crates.size(), 1u);
    const std::string id = crates[0].value("ItemID", "");
    const std::shared_ptr<AvatarUnlockDetails> part =
        avatars().getAvatarUnlockDetails(avatars().getUnlockTypeFromString(id), id);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Level, 2);
    EXPECT_EQ(part->ProgressToNextLevel, 0.0f);
    EXPECT_EQ(text("LevelBar/Level"), "+2");
    int levelledTo = 0;
    for (const RealScenes::Posted& post : game().posts())
        if (post.name == kAvatarPartLeveledUp) levelledTo = std::any_cast<int>(post.payload);
    EXPECT_EQ(levelledTo, 2);
    const std::vector<nlohmann::json> spent = analytics("EVENT_CURRENCY_SPENT_COINS");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].value("ItemID", ""), "prize_machine");
    EXPECT_EQ(spent[0].value("AmountSpent", 0), 200);

    // Worn from the machine, back in the wardrobe.
    press("EquipButton");
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("AvatarCustomisationPanel"));
    const std::shared_ptr<AvatarMeta> worn = AvatarController::getCurrentAvatar();
    EXPECT_TRUE(worn->BodyId == id || worn->WeaponId == id || worn->HatId == id) << id;

    restart(RealScenes::Ending::Kill);
    EXPECT_EQ(coins(), 800);
    const std::shared_ptr<AvatarUnlockDetails> kept =
        avatars().getAvatarUnlockDetails(avatars().getUnlockTypeFromString(id), id);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Level, 2) << "the level the coins paid for was lost";
}

TEST_F(WardrobeScreensTest, APullThatDrawsNothingGivesTheCoinsBack) {
    returningPlayer(1000);
    openPrizeMachine();
    // Nothing to draw from.
    std::vector<AvatarPartTemplatePtr> bodies, weapons, hats;
    std::swap(bodies, avatars().avatarBodyTemplates);
    std::swap(weapons, avatars().avatarWeaponTemplates);
    std::swap(hats, avatars().avatarHatTemplates);
    const int earnedBefore = PlaytimeOverseer::instance()->totalCoinCountOfAllTime();
    const int increasesBefore = game().postCount(kCoinCountDidIncrease);
    press("BuyButton");
    step(10);
    expectErrorLine("[AvatarController] unlockRandomPart - no eligible part");
    expectErrorLine("[PrizeMachinePanel] Failed to get a random unlock part from the AvatarController");
    EXPECT_EQ(coins(), 1000);
    EXPECT_TRUE(analytics("EVENT_CURRENCY_SPENT_COINS").empty()) << "nothing was sold";
    // The machine can be tried again.
    press("BuyButton");
    step(10);
    game().claimErrorLines("[AvatarController] unlockRandomPart");
    game().claimErrorLines("[PrizeMachinePanel] Failed to get");
    EXPECT_EQ(coins(), 1000);
    std::swap(bodies, avatars().avatarBodyTemplates);
    std::swap(weapons, avatars().avatarWeaponTemplates);
    std::swap(hats, avatars().avatarHatTemplates);
    // A refund earns nothing: neither the lifetime total nor the coins achievement moves.
    EXPECT_EQ(PlaytimeOverseer::instance()->totalCoinCountOfAllTime(), earnedBefore);
    EXPECT_EQ(game().postCount(kCoinCountDidIncrease), increasesBefore);
    step(30);
    restart(RealScenes::Ending::Kill);
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(PlaytimeOverseer::instance()->totalCoinCountOfAllTime(), earnedBefore);
}

TEST_F(WardrobeScreensTest, ADetourThroughTheShopFromThePrizeMachineEndsOnTheBoard) {
    returningPlayer(0);
    // As after a quest: the fight was the main screen when the board came back.
    MenuController::switchMainGroup("GameView");
    MenuController::showUI("QuestPanel");
    step(90);
    ASSERT_TRUE(MenuController::panelIsShowing("QuestPanel"));
    // The guild's greeting on a first visit.
    if (MenuController::panelIsShowing("FullScreenMessage")) {
        tap(270, 480);
        step(40);
    }
    press("CharacterButton");
    step(40);
    press("PrizeMachineButton");
    step(40);
    press("BuyButton");
    step(40);
    ASSERT_TRUE(MenuController::panelIsShowing("NotEnoughCoinsPanel")) << "no coins for a pull";
    press("SpecialOfferCoinShop");
    step(40);
    ASSERT_TRUE(MenuController::panelIsShowing("ShopPanel")) << "the popup is drawn over the machine";
    // The shop returns to the prize machine, whose own way back was the wardrobe's.
    press("CloseButton");
    step(40);
    ASSERT_TRUE(MenuController::panelIsShowing("PrizeMachinePanel"));
    press("CloseButtonGraphic");
    step(40);
    EXPECT_TRUE(MenuController::panelIsShowing("QuestPanel"));
    EXPECT_FALSE(MenuController::panelIsShowing("GameViewPanel")) << "no fight's HUD without a fight";
}
