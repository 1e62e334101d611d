// Sharing: the preview popup ("SharePanel") and the square card the share camera captures.

#include "game/scenes/social/SocialScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Widgets.h"
#include "services/sharing/ShareCamera.h"
#include "services/sharing/ShareController.h"
#include "services/sharing/SharePanel.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"
#include "ui/text/LocalizedUIText.h"

using engine::GameObject;
using widgets::Place;

namespace {

// The card is 1024 units square (one unit a pixel of the picture); its scenery's ground line
// lies 3/4 of the way down, where the hero and the enemy stand.
constexpr float kCardSize = 1024;
constexpr float kGroundFromCentre = -250;
// The hero as drawn on the card: the UI form at twice its picture size.
constexpr float kHeroScale = 1.7f;

// A background picture (540 x 2160, ground line at 1220) scaled to the card's width and moved so
// its ground line meets the card's.
engine::Image* scenery(GameObject* parent) {
    const float height = kCardSize * 2160.0f / 540.0f;
    const float groundBelowTop = height * 1220.0f / 2160.0f;
    const float centreAboveGround = groundBelowTop - height / 2;
    engine::Image* image =
        widgets::picture(parent, "Background", "",
                         Place::at({0, kGroundFromCentre + centreAboveGround}, {kCardSize, height}), false);
    return image;
}

// An enemy slot standing on the ground line, `x` from the centre.
engine::Image* enemySlot(GameObject* parent, const char* name, float x, engine::Vector2 size) {
    engine::Image* slot =
        widgets::picture(parent, name, "", Place::at({x, kGroundFromCentre + size.y / 2 - 16}, size));
    return slot;
}

GameObject* avatarSpot(GameObject* parent) {
    return widgets::box(parent, "AvatarParent", Place::at({0, 0}, {0, 0}));
}

// The frame over everything, with a line of text on its gold ribbon (whose middle lies 344
// below the card's centre).
engine::Text* frameWithRibbon(GameObject* card, std::string_view key) {
    widgets::picture(card, "Frame", "social/share_card_frame", Place::fill(), false);
    return widgets::titleText(card, "Text", key, Place::at({0, -344}, {760, 130}), 72, palette::textDark);
}

} // namespace

void buildShareScreen(const MenuRoot& root) {
    widgets::TitledPanel share =
        widgets::titledPanel(root, "SharePanel", "share_title", {940, 1320},
                             {nullptr, "", [] { MenuController::returnToCallingPanel(); }});
    auto* panel = share.mover->gameObject()->addComponent<SharePanel>();
    panel->theWildsShareTextLocKeys = {"share_text_wilds_1", "share_text_wilds_2"};
    panel->questGuildShareTextLocKeys = {"share_text_quest_1", "share_text_quest_2"};
    GameObject* framed =
        widgets::panel(share.body, "Preview", Place::top(10, {800, 800}), widgets::PanelStyle::Card);
    GameObject* picture = widgets::box(framed, "Picture", Place::fill(24));
    auto* raw = picture->addComponent<engine::RawImage>();
    raw->raycastTarget = false;
    panel->shareImage = raw;
    widgets::button(share.body, "ShareButton", "share_button", widgets::ButtonColour::Green,
                    Place::bottom(10, {600, widgets::kButtonHeight}),
                    widgets::call(panel, &SharePanel::shareButtonWasPressed, "shareButtonWasPressed"),
                    "icons/icon_share");
}

void buildShareCard() {
    GameObject* cameraObject = GameObject::create("ShareCamera");
    cameraObject->setDontDestroyOnLoad(true);
    cameraObject->transform()->setLocalPosition({0, 0, -10});
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->backgroundColor = palette::sky;
    camera->depth = 50;
    camera->cullingMask = 0; // the card is all canvas: no world renderer belongs on it
    camera->setEnabled(false);
    auto* card = cameraObject->addComponent<ShareCamera>();
    card->theCamera = camera;
    card->avatarScale = kHeroScale;
    // The body's picture keeps a little room below the feet for its shadow.
    card->avatarPositionWilds = {-230, kGroundFromCentre - 14};
    card->avatarPositionQuestComplete = {-250, kGroundFromCentre - 14};

    GameObject* canvasObject = GameObject::create("ShareCard", cameraObject);
    canvasObject->addComponent<engine::RectTransform>();
    auto* canvas = canvasObject->addComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    card->cardRoot = canvasObject;

    // The wilds: the hero facing one of the enemies, the level reached on the ribbon.
    GameObject* wilds = widgets::box(canvasObject, "WildsShare", Place::fill());
    card->wildsShare = wilds;
    card->backgroundWilds = scenery(wilds);
    card->enemyOptions = {enemySlot(wilds, "EnemyNear", 230, {300, 320}),
                          enemySlot(wilds, "EnemyFar", 270, {250, 265})};
    card->avatarParentWilds = avatarSpot(wilds)->getComponent<engine::RectTransform>();
    widgets::picture(wilds, "Logo", "logo/logo_snorvy_quest", Place::top(40, {430, 215}));
    card->levelLabel = frameWithRibbon(wilds, "");

    // A finished guild quest: the hero before the beaten boss, under a burst of light.
    GameObject* quest = widgets::box(canvasObject, "QuestCompleteShare", Place::fill());
    card->questCompleteShare = quest;
    card->backgroundQuestComplete = scenery(quest);
    widgets::picture(quest, "Burst", "fx/star_burst", Place::at({220, kGroundFromCentre + 220}, {520, 520}));
    card->enemyQuestComplete = enemySlot(quest, "Boss", 220, {380, 400});
    card->avatarParentQuestComplete = avatarSpot(quest)->getComponent<engine::RectTransform>();
    widgets::picture(quest, "Logo", "logo/logo_snorvy_quest", Place::top(40, {430, 215}));
    frameWithRibbon(quest, "share_card_quest_complete");

    // The card is no panel: its texts fill in whenever it is switched on for a capture.
    for (LocalizedUIText* text : canvasObject->getComponentsInChildren<LocalizedUIText>(true))
        text->setEnabled(true);
    canvasObject->setActive(false);
}
