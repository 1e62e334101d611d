/*
 * Builds the developers' objects for two scenes: buildDebugTools hangs a button column, the
 * screenshot object and the gizmo switch under a canvas, while buildAvatarWorkspace makes a
 * workspace without a parent and stands avatar bodies in it. In the column a single running `top`
 * value carries the layout: it starts under the title and moves down after each button, so the
 * order of the calls is the order on screen. The avatar part reads the controller's body templates
 * as they are at the call, so they have to be filled before it.
 */
#include "game/scenes/DebugTools.h"

#include "devtools/debug/AvatarSetupTester.h"
#include "devtools/debug/BigScreenshot.h"
#include "devtools/debug/DebugButtons.h"
#include "devtools/debug/DebugItem.h"
#include "devtools/debug/GizmoOverlaySwitch.h"
#include "devtools/debug/ResetGameButton.h"
#include "devtools/debug/TapProbes.h"
#include "devtools/debug/Workspace.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "fx/flipbook/SpinningFilledImage.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/avatar/AvatarPartTemplate.h"
#include "ui/text/LocalizedUIFont.h"

using engine::GameObject;

namespace {

constexpr float kWidth = 300;
constexpr float kButtonHeight = 96;
// With the button height this makes a step of 110 units from the top of one button to the top of
// the next.
constexpr float kGap = 14;
const engine::Color kTextLight = *engine::Color::fromHex("#fff8e7");
const engine::Color kGold = *engine::Color::fromHex("#ffd34d");

// Anchors and pivot all sit at the top centre, so `topCentre` is measured from the middle of the
// parent's top edge, with y going more negative further down. As the two anchors coincide, the
// size delta is the plain width and height.
engine::RectTransform* place(GameObject* object, engine::Vector2 topCentre, engine::Vector2 size) {
    auto* rect = object->addComponent<engine::RectTransform>();
    rect->setAnchors({0.5f, 1}, {0.5f, 1});
    rect->setPivot({0.5f, 1});
    rect->setAnchoredPosition(topCentre);
    rect->setSizeDelta(size);
    return rect;
}

// Bold interface-font text on the object.
engine::Text* words(GameObject* object, const std::string& text, int size, engine::Color colour) {
    // The text takes no raycasts, so a press on the words goes to the button or dial behind them.
    auto* shown = object->addComponent<engine::Text>();
    shown->setText(text);
    shown->fontSize = size;
    shown->fontStyle = engine::FontStyle::Bold;
    shown->alignment = engine::TextAnchor::MiddleCenter;
    shown->setColor(colour);
    shown->raycastTarget = false;
    object->addComponent<LocalizedUIFont>()->myText = shown;
    return shown;
}

engine::Text* label(GameObject* parent, const std::string& text, int size, engine::Color colour) {
    auto* object = GameObject::create("Label", parent);
    auto* rect = object->addComponent<engine::RectTransform>();
    // Stretched over the parent, then inset by 8 on the left, right and bottom but not at the top,
    // which puts the middle of the text 4 units above the middle of the button.
    rect->stretchToParent();
    // Centred on the button's face, above its lip.
    rect->setOffsetMin({8, 8});
    rect->setOffsetMax({-8, 0});
    return words(object, text, size, colour);
}

engine::Image* picture(GameObject* object, const char* path) {
    auto* image = object->addComponent<engine::Image>();
    image->picture = engine::Picture::load(path);
    return image;
}

// A button of the column, its press bound by scene data to the component's operation.
template <class T>
T* debugButton(GameObject* column, const char* name, const std::string& text, const char* face, float& top) {
    auto* object = GameObject::create(name, column);
    place(object, {0, top}, {kWidth - 40, kButtonHeight});
    // `top` is the caller's own variable: a button placed at -100 leaves it at -210, ready for the
    // next one.
    top -= kButtonHeight + kGap;
    picture(object, face)->setSliced({36, 36, 36, 44});
    auto* button = object->addComponent<engine::Button>();
    label(object, text, 30, kTextLight);
    T* action = object->addComponent<T>();
    // The listener keeps a handle instead of the raw pointer, so a press that comes after the
    // component is gone finds null and does nothing. T has to offer a buttonWasPressed that takes
    // no arguments.
    const engine::Handle<T> target(action);
    button->onClick().addPersistentListener(action, "buttonWasPressed", [target] {
        if (T* t = target.get()) t->buttonWasPressed();
    });
    return action;
}

// The timing toy: a gold arc runs round the dial; a press while its head is in the gap at the top
// counts.
void tapDial(GameObject* column, float top) {
    auto* dial = GameObject::create("TapToTryHit", column);
    place(dial, {0, top}, {150, 156});
    picture(dial, "art/ui/button_round_blue.svg");
    auto* spinner = dial->addComponent<SpinningFilledImage>();
    // Half a turn a second: the arc needs two seconds for one round.
    spinner->rotationsPerSecond = 0.5f;
    // Each layer covers the whole dial and shows the part of its picture that the fill amount
    // allows, starting complete or empty. Layers ignore raycasts, which leaves the dial's own
    // picture to take the tap.
    const auto layer = [dial](const char* name, const char* face, bool full) {
        auto* object = GameObject::create(name, dial);
        object->addComponent<engine::RectTransform>()->stretchToParent();
        engine::Image* image = picture(object, face);
        image->type = engine::ImageType::Filled;
        image->setFillAmount(full ? 1.0f : 0.0f);
        image->raycastTarget = false;
        return image;
    };
    // Back to front: the arc's part past the top, the cover up to its tail there, the arc, the cover.
    spinner->leadImageBack = layer("LeadBack", "art/ui/button_round_gold.svg", true);
    spinner->lagImageBack = layer("LagBack", "art/ui/button_round_blue.svg", false);
    spinner->leadImage = layer("Lead", "art/ui/button_round_gold.svg", false);
    spinner->lagImageFront = layer("LagFront", "art/ui/button_round_blue.svg", false);
    // Created after the four layers, so the count is drawn over them.
    spinner->countLabel = label(dial, "0", 44, kTextLight);
    dial->addComponent<TapToTryHit>()->spinner = spinner;
}

void debugColumn(GameObject* canvas) {
    auto* column = GameObject::create("DebugButtons", canvas);
    auto* rect = column->addComponent<engine::RectTransform>();
    // Anchored to the middle of the canvas's left edge, so the column stays centred vertically on
    // a canvas of any height.
    rect->setAnchors({0, 0.5f}, {0, 0.5f});
    rect->setPivot({0, 0.5f});
    rect->setAnchoredPosition({24, 0});
    rect->setSizeDelta({kWidth, 840});
    picture(column, "art/ui/panel_dark.svg")->setSliced(engine::SliceBorder::all(30));
    column->addComponent<DebugItem>();

    auto* title = GameObject::create("DebugTitle", column);
    place(title, {0, -22}, {kWidth, 60});
    words(title, "DEBUG", 40, kGold);

    // The four buttons land at -100, -210, -320 and -430, and the tap tester at -540, which leaves
    // -650 for the dial.
    float top = -100;
    debugButton<ResetGameButton>(column, "ResetGameButton", "Reset game", "art/ui/button_red.svg", top);
    debugButton<FreeSpecialsButton>(column, "FreeSpecialsButton", "Free potions", "art/ui/button_purple.svg",
                                    top);
    debugButton<AdvanceLevelsButton>(column, "AdvanceLevelsButton", "Skip camps", "art/ui/button_purple.svg",
                                     top);
    debugButton<UnlockAllEquipmentButton>(column, "UnlockAllEquipmentButton", "All gear",
                                          "art/ui/button_purple.svg", top);

    // Has the look of the buttons above but no Button component and no bound listener, which is
    // why it is not made by debugButton.
    auto* tester = GameObject::create("TapTester", column);
    place(tester, {0, top}, {kWidth - 40, kButtonHeight});
    top -= kButtonHeight + kGap;
    picture(tester, "art/ui/button_blue.svg")->setSliced({36, 36, 36, 44});
    label(tester, "Tap test", 30, kTextLight);
    tester->addComponent<TapTester>();

    // The dial runs from -656 down to -812, inside the panel's height of 840. One more button
    // would push its end to -922, so the panel would have to grow with it.
    tapDial(column, top - 6);
}

// A part as it is drawn in the world, standing on its pivot.
GameObject* partFigure(GameObject* parent, const std::string& name, const AvatarPartTemplate& part) {
    // Pivot and scale come from the template along with the picture, so the figure's position is
    // where the part's pivot stands, whatever the size of the picture.
    GameObject* figure = GameObject::create(name, parent);
    auto* renderer = figure->addComponent<engine::VectorRenderer>();
    renderer->picture = part.picture;
    renderer->pivot = part.pivot;
    renderer->pixelsPerUnit = AvatarPartTemplate::kPixelsPerUnit;
    return figure;
}

} // namespace

void buildDebugTools(GameObject* canvas) {
    debugColumn(canvas);

    // Hides the whole interface while a big screenshot is taken.
    engine::CanvasGroup* ui = canvas->getComponent<engine::CanvasGroup>();
    // A group already on the canvas is reused, so whatever else holds it and the screenshot object
    // act on the same one.
    if (ui == nullptr) ui = canvas->addComponent<engine::CanvasGroup>();
    auto* screenshots = GameObject::create("BigScreenshot", canvas);
    screenshots->addComponent<DebugItem>();
    screenshots->addComponent<BigScreenshot>()->uiCanvas = ui;

    GameObject::create("GizmoOverlay", canvas)->addComponent<GizmoOverlaySwitch>();
}

AvatarSetupTester* buildAvatarWorkspace(AvatarController& avatars) {
    auto* workspace = GameObject::create("Workspace");
    workspace->addComponent<Workspace>();
    GameObject* fixture = GameObject::create("AvatarSetupTester", workspace);
    auto* tester = fixture->addComponent<AvatarSetupTester>();
    tester->TheAvatarController = &avatars;
    // Without bodies the tester goes back linked to the controller but with no figures made, and
    // the call to front() below is never reached on an empty list.
    if (avatars.avatarBodyTemplates.empty()) return tester;

    // The body an author dresses, and beside it one setup per body the game offers, each
    // SpaceBetweenTests apart, to compare weapons and hats on every body at once.
    tester->AvatarBodyTemplate =
        partFigure(fixture, "AvatarBodyTemplate", *avatars.avatarBodyTemplates.front());
    GameObject* setups = GameObject::create("AvatarSetupsForTesting", fixture);
    tester->AvatarSetupsForTesting = setups;
    float x = 0;
    for (const AvatarPartTemplatePtr& body : avatars.avatarBodyTemplates) {
        // An empty entry is skipped before x moves, so it leaves no hole in the row: with a
        // spacing of 3 and the second of three bodies empty, the figures stand at 0 and 3.
        if (!body) continue;
        partFigure(setups, body->name, *body)->transform()->setLocalPosition({x, 0, 0});
        x += tester->SpaceBetweenTests;
    }
    return tester;
}
