#include "game/scenes/SceneBuilders.h"
#include "game/scenes/guild/GuildScreens.h"
#include "game/scenes/retention/RetentionScreens.h"
#include "game/scenes/screens/Screens.h"
#include "game/scenes/social/SocialScreens.h"
#include "game/scenes/wardrobe/WardrobeScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundOnClickButton.h"
#include "game/scenes/AdPanels.h"
#include "game/scenes/AutotestBot.h"
#include "game/scenes/DebugTools.h"
#include "game/scenes/MessageCards.h"
#include "game/scenes/OfferRows.h"
#include "game/scenes/widgets/Widgets.h"
#include "ui/close/BackButton.h"
#include "ui/close/CloseButton.h"
#include "ui/menu/MenuController.h"
#include "ui/notifier/NotifierBuilder.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/popups/StockPopupsBuilder.h"
#include "ui/screen/ScreenSafeController.h"
#include "ui/tooltips/ToolTipBuilder.h"

using engine::GameObject;

namespace {

// The shared close button in the top right corner, drawn as the popups' own round close buttons
// are. Its holder sits beside the panels, so the button it re-parents there keeps its place in
// the same drawing order as the please-wait panel, just beneath it.
void makeCloseButton(GameObject* panels) {
    auto* holder = GameObject::create("CloseButton", panels);
    holder->addComponent<engine::RectTransform>()->stretchToParent();
    auto* close = holder->addComponent<CloseButton>();
    engine::Handle<CloseButton> target(close);
    widgets::ButtonParts button = widgets::iconButton(
        holder, "CloseButtonGraphic", "icons/icon_close", widgets::ButtonColour::Red,
        widgets::Place::corner({1, 1}, {8, 46},
                               {widgets::kIconButtonWidth * 0.8f, widgets::kButtonHeight * 0.8f}),
        {close, "closeButtonWasPressed", [target] {
             if (CloseButton* c = target.get()) c->closeButtonWasPressed();
         }});
    // The close button plays its own sound.
    if (auto* sound = button.object->getComponent<SoundOnClickButton>()) engine::destroyImmediate(sound);
    close->closeButton = button.object;
}

} // namespace

void buildUIScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {
    GameObject::create("EventSystem")->addComponent<engine::EventSystem>();

    MenuRoot root = panelbuilder::makeMenuRoot();
    // Fits the whole interface to notches, overscan and tall screens.
    root.menu->screenSafeController = root.canvas->addComponent<ScreenSafeController>();
    GameObject* panels = root.helper->gameObject();
    // Tooltip bubbles pop in and out with a short timeline of their own.
    tooltipbuilder::registerToolTipTemplate([](GameObject* layout, ToolTipDirection) -> engine::Component* {
        auto* animator = layout->addComponent<SimpleAnimator>();
        animator->duration = 0.25f;
        return animator;
    });
    notifierbuilder::makePopupNotifierController(root.canvas);

    // Beneath the guild's popups: the prize machine sends a player short of coins to the
    // not-enough-coins popup, which must draw over it.
    buildWardrobeScreens(root);
    buildGuildScreens(root);
    // The special offers in the rows the run-end screens leave for them.
    offerrows::fill(root);
    // Above the guild's screens: the fight's HUD and the potion card can arrive over them.
    buildFirstRunScreens(root);
    buildRetentionScreens(root);
    buildSocialScreens(root);
    buildAwardPanels(root);
    // A potion's card follows the award that gave the potion, over whatever screen it came on.
    buildPotionTutorialScreen(root);
    // Notes (an achievement completed) come over the fight's HUD and the screens.
    buildNotesBanner(root);
    // Above the screens: it is asked for once the boot has ended, over whatever shows then.
    buildCloudSaveScreen(root);
    // The stock popups (are-you-sure, message, error, please-wait) draw above the screens.
    messagecards::dress(stockpopups::build(root));
    // The ad panels, the placeholder ads above everything.
    adpanels::build(root);

    makeCloseButton(panels);
    root.canvas->addComponent<BackButtonHandler>();
    buildDebugTools(root.canvas);
    // Last child of the canvas, so the tutorial finger draws above every panel.
    tooltipbuilder::makeFingerPointer(root.canvas, {0, -5000, 0});
    // The autotest bot's finger draws above even that.
    autotestbot::build(root);
    autotestbot::addTasks(root);
}
