#include "game/scenes/AutotestBot.h"

#include "devtools/autotest/AutotestAvatarCustomisation.h"
#include "devtools/autotest/AutotestController.h"
#include "devtools/autotest/AutotestControllerBooter.h"
#include "devtools/autotest/AutotestGifCapture.h"
#include "devtools/autotest/AutotestStabOMatic.h"
#include "devtools/autotest/AutotestTask.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "game/scenes/widgets/Widgets.h"
#include "gameplay/hud/GameViewPanel.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelMover.h"

#include <string_view>
#include <vector>

using engine::GameObject;

namespace autotestbot {
namespace {

// The fingertip is at (30, 8) of the 100 x 120 picture.
GameObject* fingerImage(GameObject* parent, const char* name, const char* art) {
    GameObject* object = GameObject::create(name, parent);
    auto* rect = object->addComponent<engine::RectTransform>();
    rect->setSizeDelta({200, 240});
    rect->setPivot({0.30f, 1 - 8.0f / 120.0f});
    auto* image = object->addComponent<engine::Image>();
    image->picture = widgets::art(art);
    image->raycastTarget = false;
    return object;
}

GameObject* panelObject(const MenuRoot& root, std::string_view name) {
    for (PanelMover* mover : root.canvas->getComponentsInChildren<PanelMover>(true))
        if (mover->gameObject()->name() == name) return mover->gameObject();
    return nullptr;
}

template <class Task> Task* weighted(GameObject* object, const ScreenTask& screen) {
    if (!object) return nullptr;
    auto* task = object->addComponent<Task>();
    task->priority = screen.priority;
    for (const ButtonWeight& entry : screen.buttons)
        task->lootTableEntries.push_back({std::string(entry.button), entry.weight, 0});
    return task;
}

} // namespace

void build(const MenuRoot& root) {
    GameObject* object = GameObject::create("AutotestController", root.canvas);
    object->addComponent<engine::RectTransform>()->stretchToParent();
    GameObject* mover = GameObject::create("AutotestFinger", object);
    mover->addComponent<engine::RectTransform>()->setSizeDelta({0, 0});
    auto* bot = object->addComponent<AutotestController>();
    bot->fingerMover = mover;
    bot->fingerUp = fingerImage(mover, "FingerUp", "finger/finger_up");
    bot->fingerDown = fingerImage(mover, "FingerDown", "finger/finger_down");
    bot->fingerDown->setActive(false);
    mover->setActive(false);
    object->addComponent<AutotestGifCapture>();
    // Below every screen's own task: where no screen has one (a screen added later, a moment
    // between two screens) the bot still presses something rather than stand still. Never what
    // leaves the game, waits for a person, or changes the game behind the player's back.
    auto* anywhere = object->addComponent<AutotestRandomPick>();
    anywhere->priority = 0;
    anywhere->exclusionList = {"AutoplayButton",
                               "ResetGameButton",
                               "FreeSpecialsButton",
                               "AdvanceLevelsButton",
                               "UnlockAllEquipmentButton",
                               "ShareButton",
                               "PostButton",
                               "RateButton",
                               "ReportBugButton",
                               "FacebookButton",
                               "LoginButton",
                               "LogoutButton",
                               "InviteButton",
                               "LeaderboardButton",
                               "SupportCodeButton",
                               "RedeemButton",
                               "MakerPageButton",
                               "SpecialOfferOpenURL",
                               "SpecialOfferRateUs"};
}

const ScreenTask& wardrobeTask() {
    // Dress the hero, swipe the carousels, now and then off to the prize machine.
    static const ScreenTask wardrobe{"AvatarCustomisationPanel",
                                     5,
                                     {{"PlayButton", 8},
                                      {"PrizeMachineButton", 2},
                                      {"RandomAvatarButton", 1},
                                      {"TotalLevelButton", 1},
                                      {"BodyScrollView", 1},
                                      {"WeaponScrollView", 1},
                                      {"HatScrollView", 1}}};
    return wardrobe;
}

const std::vector<ScreenTask>& screenTasks() {
    // Every other screen presses one of its own buttons (the options, the achievements and the
    // daily gift carry the retention screens' own tasks). A screen shown over another outranks
    // it, so the bot always works the one on top; the sharing, social, rating, bug-report and
    // support-code buttons are left out, as they leave the game or wait for a person.
    static const std::vector<ScreenTask> screens = {
        // A soak run is worth most in the fights: the title, the board, the wardrobe and the game
        // over lean hard on the play and wilds buttons, and the screens that mostly spend coins the
        // bot rarely has (the shop, the prize machine) get small weights. The options stay in
        // reach, as that is the way to the achievements waiting to be collected.
        {"FitoutPanel",
         5,
         {{"PlayButton", 8}, {"WildsButton", 8}, {"ChooseButton", 2}, {"NextHero", 1}, {"OptionsButton", 2}}},
        {"QuestPanel",
         5,
         {{"PlayButton", 10},
          {"WildsButton", 8},
          {"CharacterButton", 1},
          {"BuyButton", 1},
          {"SkipButton", 1},
          {"ShopButton", 1},
          {"OptionsButton", 2}}},
        // The prize machine sits over the wardrobe: pull, wear the prize, pull again, or leave.
        {"PrizeMachinePanel",
         8,
         {{"BuyButton", 2}, {"EquipButton", 3}, {"UnlockMoreButton", 1}, {"CloseButtonGraphic", 3}}},
        {"QuestCompletePanel", 15, {{"CollectButton", 1}}},
        {"CheckpointPanel",
         15,
         {{"ContinueButton", 4},
          {"FreeButton", 3},
          {"UseFlintButton", 1},
          {"CoinsButton", 1},
          {"AdButton", 1},
          {"SkipButton", 1},
          {"QuestGuildButton", 1}}},
        {"GameOverPanel",
         15,
         {{"PlayButton", 8},
          {"MainMenuButton", 3},
          {"CharacterButton", 1},
          {"ShopButton", 1},
          {"OptionsButton", 2}}},
        {"ContinuePanel",
         20,
         {{"NoThanksButton", 2}, {"SpecialOfferAdContinue", 1}, {"SpecialOfferCoinsContinue", 1}}},
        {"ShopPanel", 20, {{"CloseButton", 6}, {"BuyButton", 1}}},
        {"LevelSelectPanel", 20, {{"PlayButton", 3}, {"CloseButton", 1}}},
        {"NotEnoughCoinsPanel",
         25,
         {{"CloseButton", 2},
          {"SpecialOfferCoinShop", 1},
          {"SpecialOfferAdCoins", 1},
          {"SpecialOfferGoToWilds", 3}}},
        {"SaveGamePanel", 30, {{"ChooseButton", 1}}},
        // Prizes, tutorials and questions shown over everything else.
        {"AwardPanelCoins", 40, {{"TapCatcher", 1}}},
        {"AwardPanelSpecialAbility", 40, {{"TapCatcher", 1}}},
        {"AwardPanelGenericSVG", 40, {{"TapCatcher", 1}}},
        {"FullscreenSpecialAbilityTutorial", 40, {{"FullscreenSpecialAbilityTutorial", 1}}},
        {"AreYouSure", 45, {{"NoButton", 3}, {"YesButton", 1}}},
        {"FullScreenMessage", 50, {{"FullScreenMessage", 1}}},
        {"FullScreenError", 50, {{"FullScreenError", 1}}},
        {"FacebookError", 50, {{"Dim", 1}}},
        {"AdUnavailableError", 60, {{"OkButton", 1}}},
        {"AdSkippedError", 60, {{"OkButton", 1}}},
        {"FakeEditorInterstitial", 60, {{"CloseButton", 1}}},
        {"FakeEditorAd", 60, {{"SkipButton", 1}}},
    };
    return screens;
}

const std::vector<CloseTask>& closeTasks() {
    static const std::vector<CloseTask> closes{{"CreditsPanel", 25},
                                               {"FacebookNotLoggedInPanel", 25},
                                               {"FacebookPanel", 25},
                                               {"SharePanel", 25},
                                               {"SupportCodePanel", 30}};
    return closes;
}

void addTasks(const MenuRoot& root) {
    // The fight: the HUD's object carries the fight bot.
    if (auto* hud = engine::findObjectOfType<GameViewPanel>(true))
        hud->gameObject()->addComponent<AutotestStabOMatic>()->priority = 10;
    weighted<AutotestAvatarCustomisation>(panelObject(root, wardrobeTask().panel), wardrobeTask());
    // Every other screen presses one of its own buttons.
    for (const ScreenTask& screen : screenTasks())
        weighted<AutotestLootButton>(panelObject(root, screen.panel), screen);
    for (const CloseTask& close : closeTasks())
        if (GameObject* screen = panelObject(root, close.panel))
            screen->addComponent<AutotestJustClose>()->priority = close.priority;
    // While the game waits on something, so does the bot.
    if (GameObject* wait = panelObject(root, "PleaseWait"))
        wait->addComponent<AutotestJustWait>()->priority = 60;
}

AutotestControllerBooter* makeBooter() {
    return GameObject::create("AutotestControllerBooter")->addComponent<AutotestControllerBooter>();
}

} // namespace autotestbot
