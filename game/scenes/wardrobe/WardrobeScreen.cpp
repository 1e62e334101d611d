// The wardrobe ("AvatarCustomisationPanel"): the hero on a stage inside the gold arc of its total
// level, three carousels of bodies, weapons and hats with the level of the part each shows, and
// the buttons to the prize machine, a random outfit and back to play.
#include "game/scenes/wardrobe/WardrobeScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/render/Material.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/RectMask2D.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "fx/motion/Pulsate.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/wardrobe/SelectedPad.h"
#include "game/scenes/wardrobe/WardrobePieces.h"
#include "game/scenes/widgets/Widgets.h"
#include "gameplay/wardrobe/AvatarCustomisationPanel.h"
#include "ui/carousel/HorizontalScrollSnap.h"
#include "ui/carousel/HorizontalScrollSnapOption.h"
#include "ui/panels/PanelMover.h"

#include <array>

using engine::GameObject;
using widgets::Place;

namespace {

// Both the name the template is registered under and the name of each page object.
// buildWardrobeScreen registers it and carouselRow instantiates it, so the two must use the same
// string.
constexpr const char* kPartPage = "WardrobePartPage";
// A page and its gap make 208 units from one page centre to the next. carouselRow hands both
// numbers to the carousel, and partPage builds its pages to the same width.
constexpr float kPage = 168;
constexpr float kPageSpacing = 40;
constexpr float kRowWidth = 914;
constexpr float kFrameHeight = 220;
// One row takes the 220 frame, a gap of 8 and a label line of 52, which is 280 in all, so this
// step leaves 6 units before the next frame. A taller frame or label needs a larger step.
constexpr float kRowStep = 286;
constexpr float kStageHeight = 540;
// The arc's whole spline covers 240 degrees of a ring, centred on its top.
constexpr float kArcDegrees = 240;

std::shared_ptr<engine::Material> lockedLook() {
    auto material = std::make_shared<engine::Material>("UI/Greyed");
    material->setFloat("_AlphaLevel", 0.7f);
    return material;
}

// One carousel page: a part on a round pad, with a lock while the player does not own it.
GameObject* partPage(GameObject* row) {
    GameObject* page = widgets::box(row, kPartPage, Place::at({0, 0}, {kPage, kPage}));
    // The layout element repeats the width of the rectangle, so the row gets the same answer
    // whether it asks for the minimum or the preferred width.
    auto* element = page->addComponent<engine::LayoutElement>();
    element->minWidth = kPage;
    element->preferredWidth = kPage;
    // Pad, part and lock sit in a holder of their own. SelectedPad is given this holder's
    // transform, so scaling it leaves the page's rectangle, which the row measures, unchanged.
    GameObject* grows = widgets::box(page, "Grows", Place::fill());
    engine::Image* pad = widgets::picture(grows, "Pad", "ui/part_slot", Place::fill(4));
    engine::Image* part = widgets::picture(grows, "Part", {}, Place::fill(12));
    engine::Image* lock =
        widgets::picture(grows, "Lock", "icons/icon_lock", Place::corner({1, 1}, {0, 0}, {76, 76}));
    auto* option = page->addComponent<HorizontalScrollSnapOption>();
    option->MainImage = part;
    option->LockImage = lock;
    // Built once, when the first page is made, and shared by all later pages. A property changed
    // on it through one page would show on every locked part.
    static const std::shared_ptr<engine::Material> locked = lockedLook();
    option->LockedMaterial = locked;
    option->UnlockedMaterial = engine::Material::defaultMaterial();
    auto* highlight = page->addComponent<SelectedPad>();
    highlight->option = option;
    highlight->pad = pad;
    highlight->grows = grows->transform();
    highlight->plain = widgets::art("ui/part_slot");
    highlight->selected = widgets::art("ui/part_slot_selected");
    return page;
}

// What the screen needs from a finished row: the page that the panel takes as its selection item,
// and the bar whose slider and level text it fills in.
struct CarouselRow {
    GameObject* item = nullptr;
    wardrobepieces::LevelBar bar;
};

// A gold-rimmed window the parts scroll through, its arrows, and under it the kind's name and
// the level bar of the part shown.
CarouselRow carouselRow(GameObject* body, const std::string& kind, std::string_view labelKey, float fromTop) {
    CarouselRow made;
    GameObject* frame = widgets::box(body, kind + "Row", Place::top(fromTop, {kRowWidth, kFrameHeight}));
    auto* rim = frame->addComponent<engine::Image>();
    rim->picture = widgets::art("ui/wardrobe_frame");
    rim->setSliced(engine::SliceBorder::all(40));
    rim->sliceScale = widgets::kUnitsPerPixel * 0.8f;
    rim->raycastTarget = false;
    // The mask is on this inner window and not on the frame, so it clips the scrolling pages but
    // leaves the arrow buttons, which are children of the frame, whole.
    GameObject* window = widgets::box(frame, "Window", Place::fill(22));
    window->addComponent<engine::RectMask2D>();

    // A drag anywhere in the window moves the row.
    widgets::CarouselParts carousel =
        widgets::carousel(window, kind + "ScrollView", kPage, kPageSpacing, {kRowWidth, kFrameHeight});
    HorizontalScrollSnap* snap = carousel.snap;
    // Short rows: a brisk ease, so the part's level shows soon after the row stops.
    snap->SnapSpeed = 9;
    // Creates the row's one page from the template, so kPartPage must be registered before this
    // runs. The page goes under carousel.row, where the layout group places it.
    made.item = engine::instantiate(kPartPage, carousel.row);

    const engine::Vector2 arrow{118, 124};
    widgets::iconButton(frame, kind + "PreviousButton", "icons/icon_back", widgets::ButtonColour::Blue,
                        Place::corner({0, 0.5f}, {-20, 0}, arrow),
                        widgets::call(snap, &HorizontalScrollSnap::PreviousOption, "PreviousOption"));
    widgets::ButtonParts next =
        widgets::iconButton(frame, kind + "NextButton", "icons/icon_back", widgets::ButtonColour::Blue,
                            Place::corner({1, 0.5f}, {-20, 0}, arrow),
                            widgets::call(snap, &HorizontalScrollSnap::NextOption, "NextOption"));
    // There is one arrow picture, so the next button mirrors it with a negative x scale. Only the
    // icon is flipped. ButtonFace moves the content holder's position and does not touch this
    // scale, so the arrow stays mirrored while pressed.
    next.icon->transform()->setLocalScale({-1, 1, 1});

    // The label and the level bar share this line. For the first row, fromTop is 550, so the line
    // starts at 778 and ends at 830, just above the second frame at 836.
    const float under = fromTop + kFrameHeight + 8;
    widgets::bodyText(body, kind + "Label", labelKey, Place::corner({0, 1}, {24, under}, {240, 52}),
                      widgets::kSmallSize, palette::textSecondary, engine::TextAnchor::MiddleLeft);
    // The bar sits at the middle of the row, its level just right of it.
    GameObject* barHolder = widgets::box(body, kind + "Level", Place::top(under, {kRowWidth, 52}));
    made.bar = wardrobepieces::levelBar(barHolder, kind + "ProgressSlider", {40, 0}, {400, 44}, 40);
    return made;
}

// Adds a pulse that does not start by itself. The caller stores the returned component in the
// panel, which can then start it.
Pulsate* pulse(GameObject* object) {
    auto* pulse = object->addComponent<Pulsate>();
    pulse->pulsateOnStart = false;
    pulse->speed = 1.2f;
    // The scale goes from 1 to 1.06 and back to 1. Both ends are equal, so the loop set below
    // repeats without a jump. At the peak a button 342 wide grows by about 10 units on each side,
    // which two neighbours can do at once within the 26 unit gap of their row.
    pulse->scaleMagnitude = fightcurves::eased({{0, 1}, {0.5f, 1.06f}, {1, 1}});
    pulse->scaleMagnitude.postWrapMode = engine::WrapMode::Loop;
    return pulse;
}

// A ring picture filled radially from its top, where the fill amount is a fraction of the full
// circle. Clockwise fills the right side and anticlockwise the left, so two halves with equal
// amounts stay symmetrical.
engine::Image* ringHalf(GameObject* parent, const char* name, engine::Color colour, bool clockwise) {
    engine::Image* ring = widgets::picture(parent, name, "ui/ring_countdown_fill", Place::fill());
    ring->type = engine::ImageType::Filled;
    ring->fillMethod = engine::FillMethod::Radial360;
    ring->fillOrigin = engine::Image::kOriginTop;
    ring->fillClockwise = clockwise;
    ring->setColor(colour);
    return ring;
}

// The total level: two halves of a ring that grow from its top, over a dim track of the whole arc.
void totalLevelArc(GameObject* stage, AvatarCustomisationPanel* panel) {
    GameObject* arc = widgets::box(stage, "TotalLevelArc", Place::at({0, 20}, {520, 520}));
    const engine::Color track{0.17f, 0.11f, 0.23f, 0.22f};
    // Each half of the track gets 240 / 2 / 360, a third of the circle or 120 degrees. Together
    // they show the whole arc and leave the bottom 120 degrees open.
    for (bool clockwise : {true, false})
        ringHalf(arc, clockwise ? "TrackRight" : "TrackLeft", track, clockwise)
            ->setFillAmount(kArcDegrees / 2 / 360);
    engine::Image* right = ringHalf(arc, "LevelRight", engine::Color::white, true);
    engine::Image* left = ringHalf(arc, "LevelLeft", engine::Color::white, false);
    // The callback is stored in the panel and may run after a ring is gone. Handles let it check
    // each image and skip a missing one, which raw pointers could not do.
    engine::Handle<engine::Image> a(right), b(left);
    panel->onTotalLevelArc = [a, b](float start, float end) {
        // The band is centred on the arc's middle, so each half covers half of it.
        const float half = (end - start) / 2 * kArcDegrees / 360;
        for (const auto& ring : {a, b})
            if (engine::Image* image = ring.get()) image->setFillAmount(half);
    };
}

void heroStage(GameObject* body, AvatarCustomisationPanel* panel) {
    GameObject* stage = widgets::box(body, "Stage", Place::top(0, {kRowWidth, kStageHeight}));
    totalLevelArc(stage, panel);
    widgets::picture(stage, "Floor", "ui/part_slot_selected", Place::at({0, -212}, {300, 84}), false);
    // A point without size that serves as the hero's parent. It lies 24 units below the centre of
    // the floor picture, still inside its 84 unit height.
    GameObject* hero = widgets::box(stage, "CurrentAvatarParent", Place::at({0, -236}, {0, 0}));
    panel->CurrentAvatarParent = hero;
    panel->previewScale = 2.0f;

    widgets::ButtonParts total = widgets::button(
        stage, "TotalLevelButton", {}, widgets::ButtonColour::Gold, Place::at({325, -160}, {270, 200}),
        widgets::call(panel, &AvatarCustomisationPanel::TotalLevelButtonWasPressed,
                      "TotalLevelButtonWasPressed"),
        "icons/icon_level");
    // The button is made without a label key, so its text is set directly here. It stands until
    // something writes to TotalLevelText.
    total.label->setText("+0");
    panel->TotalLevelText = total.label;
}

} // namespace

// The order matters: the template comes before the rows that instantiate it, and the panel
// component before heroStage, which fills in its fields and binds a button to it.
void buildWardrobeScreen(const MenuRoot& root) {
    engine::Templates::registerTemplate(kPartPage, [](GameObject* parent) { return partPage(parent); });
    wardrobepieces::Screen screen =
        wardrobepieces::titledScreen(root, AvatarCustomisationPanel::panelName, "wardrobe_title");
    auto* panel = screen.mover->gameObject()->addComponent<AvatarCustomisationPanel>();
    panel->NoHatSVG = widgets::art("icons/icon_close");

    heroStage(screen.body, panel);
    // The index ties everything together: 0 is the body, 1 the weapon and 2 the hat, here, in the
    // labels and in the assignments after the loop. Each kind also prefixes the object names of
    // its row, as in "BodyRow" and "BodyProgressSlider".
    const std::array<const char*, 3> kinds{"Body", "Weapon", "Hat"};
    const std::array<const char*, 3> labels{"wardrobe_body", "wardrobe_weapon", "wardrobe_hat"};
    std::array<CarouselRow, 3> rows;
    // The rows start 10 units below the stage, at 550, 836 and 1122 from the top.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = carouselRow(screen.body, kinds[i], labels[i],
                              kStageHeight + 10 + kRowStep * static_cast<float>(i));
    panel->BodySelectionItem = rows[0].item;
    panel->WeaponSelectionItem = rows[1].item;
    panel->HatSelectionItem = rows[2].item;
    panel->BodyProgressSlider = rows[0].bar.slider;
    panel->BodyProgressText = rows[0].bar.level;
    panel->WeaponProgressSlider = rows[1].bar.slider;
    panel->WeaponProgressText = rows[1].bar.level;
    panel->HatProgressSlider = rows[2].bar.slider;
    panel->HatProgressText = rows[2].bar.level;

    GameObject* buttons =
        widgets::row(screen.body, "Buttons", Place::bottom(0, {kRowWidth, widgets::kButtonHeight}), 26);
    widgets::iconButton(buttons, "RandomAvatarButton", "icons/icon_star", widgets::ButtonColour::Blue,
                        Place::inLayout({180, widgets::kButtonHeight}),
                        widgets::call(panel, &AvatarCustomisationPanel::RandomAvatarButtonWasPressed,
                                      "RandomAvatarButtonWasPressed"));
    widgets::ButtonParts machine =
        widgets::button(buttons, "PrizeMachineButton", "wardrobe_prize_machine",
                        widgets::ButtonColour::Purple, Place::inLayout({342, widgets::kButtonHeight}),
                        widgets::call(panel, &AvatarCustomisationPanel::PrizeMachineButtonWasPressed,
                                      "PrizeMachineButtonWasPressed"),
                        "icons/icon_coin");
    // The panel's field holds the Pulsate on the button's object, not the button itself. The click
    // was already wired when the button was made.
    panel->PrizeMachineButton = pulse(machine.object);
    widgets::ButtonParts play = widgets::button(
        buttons, "PlayButton", "wardrobe_play", widgets::ButtonColour::Green,
        Place::inLayout({342, widgets::kButtonHeight}),
        widgets::call(panel, &AvatarCustomisationPanel::PlayButtonWasPressed, "PlayButtonWasPressed"),
        "icons/icon_play");
    panel->PlayButton = pulse(play.object);
}

void buildWardrobeScreens(const MenuRoot& root) {
    buildWardrobeScreen(root);
    buildPrizeMachineScreen(root);
}
