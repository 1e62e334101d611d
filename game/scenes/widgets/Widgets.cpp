/*
 * Builds the game's widgets out of engine objects, from single pictures and texts up to lists,
 * carousels and menu popups. Nearly everything starts with a Place, which box() turns into a new
 * child with a RectTransform; the builders then add images, texts and layout components to it and
 * hand back pointers to the parts a caller may want to change. Larger builders stack on smaller
 * ones: a popup is made of panels, a text and an icon button. These functions keep no state of
 * their own between calls, as it all lives in the created objects. Menu panels also need a root
 * with a helper, which becomes their parent and registers them.
 */
#include "game/scenes/widgets/Widgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Picture.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/ContentSizeFitter.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/LayoutGroup.h"
#include "engine/core/ui/RectMask2D.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Text.h"
#include "fx/audio/SoundOnClickButton.h"
#include "game/scenes/widgets/ButtonFace.h"
#include "game/scenes/widgets/EnableOnMoveIn.h"
#include "progression/awards/AwardPanels.h"
#include "ui/carousel/HorizontalScrollSnap.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"
#include "ui/text/LocalisedOnMoveIn.h"
#include "ui/text/LocalizedUIFont.h"
#include "ui/text/LocalizedUIText.h"

using engine::GameObject;
using engine::Vector2;

namespace widgets {

namespace {

// A layout child remembers the size its place asked for.
constexpr float kNoSize = -1;

// `picture` points at a string literal, which lasts as long as the program, so the struct can be
// returned by value and owns nothing.
struct SliceStyle {
    const char* picture;
    engine::SliceBorder border; // left, top, right, bottom in picture pixels
};

// The borders mark the edges that keep their shape when a panel is stretched. At two units per
// pixel the card's borders take 60 units on the left, top and right and 72 at the bottom, so a
// card needs more than 120 x 132 units to have any middle left.
SliceStyle sliceOf(PanelStyle style) {
    switch (style) {
    case PanelStyle::Card:
        return {"ui/panel_card", {30, 30, 30, 36}};
    case PanelStyle::Dark:
        return {"ui/panel_dark", {30, 30, 30, 30}};
    case PanelStyle::Header:
        return {"ui/panel_header", {72, 40, 72, 48}};
    case PanelStyle::Main:
        break;
    }
    return {"ui/panel_main", {36, 36, 36, 44}};
}

// The word becomes part of a picture id in buttonBase(), so it has to match the file names. A new
// colour needs a normal and a pressed picture for each button shape it is used with.
const char* colourName(ButtonColour colour) {
    switch (colour) {
    case ButtonColour::Gold:
        return "gold";
    case ButtonColour::Blue:
        return "blue";
    case ButtonColour::Red:
        return "red";
    case ButtonColour::Purple:
        return "purple";
    case ButtonColour::Green:
        break;
    }
    return "green";
}

engine::Color labelColourOn(ButtonColour colour) {
    return colour == ButtonColour::Gold ? palette::textDark : palette::textLight;
}

// The common ground of titles, body texts and numbers. A text with a key is handed to localise();
// one without a key gets only the font component, and its words are left to the code that sets
// them.
engine::Text* text(GameObject* parent, std::string name, std::string_view key, const Place& where, int size,
                   engine::Color colour, engine::TextAnchor alignment, bool bold) {
    GameObject* object = box(parent, std::move(name), where);
    auto* t = object->addComponent<engine::Text>();
    t->fontSize = size;
    t->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    t->alignment = alignment;
    t->setColor(colour);
    // Long translations shrink to fit rather than run out of their box.
    t->resizeTextForBestFit = true;
    t->resizeTextMaxSize = size;
    // Integer arithmetic: a text of size 76 may shrink to 45 and one of 34 to 20. Below size 30
    // the floor of 18 takes over, since 28, for example, would give 16.
    t->resizeTextMinSize = std::max(size * 6 / 10, 18);
    if (!key.empty())
        localise(t, key);
    else
        object->addComponent<LocalizedUIFont>()->myText = t;
    return t;
}

void wire(engine::Button* button, const Click& onClick) {
    // A Click without an action leaves the button with no listener from here; its sound and
    // pressed look are still set up by buttonBase().
    if (!onClick.action) return;
    if (onClick.target)
        button->onClick().addPersistentListener(onClick.target, onClick.name, onClick.action);
    else
        button->onClick().addListener(onClick.action);
}

// The face, its pressed look and the sinking content holder shared by both button kinds.
ButtonParts buttonBase(GameObject* parent, std::string name, ButtonColour colour, bool round,
                       const Place& where, const Click& onClick) {
    ButtonParts parts;
    parts.object = box(parent, std::move(name), where);
    // Gives for example "ui/button_green" or "ui/button_round_red". The pressed picture is loaded
    // further down from the same id plus "_pressed", so both files must share this stem.
    const std::string base = std::string(round ? "ui/button_round_" : "ui/button_") + colourName(colour);
    parts.face = parts.object->addComponent<engine::Image>();
    parts.face->picture = art(base);
    // A round face would turn oval if stretched, so it keeps its proportions inside the rectangle.
    // The other shape is sliced and can take any width without bending its corners.
    if (round) {
        parts.face->preserveAspect = true;
    } else {
        parts.face->setSliced({36, 36, 36, 44});
        parts.face->sliceScale = kUnitsPerPixel;
    }
    parts.button = parts.object->addComponent<engine::Button>();
    parts.button->targetGraphic = parts.face;
    // The face swap is the feedback; the tint only greys a disabled button.
    parts.button->colors.pressedColor = engine::Color::white;
    parts.button->colors.highlightedColor = engine::Color::white;
    parts.button->colors.selectedColor = engine::Color::white;
    wire(parts.button, onClick);
    auto* sound = parts.object->addComponent<SoundOnClickButton>();
    sound->soundKey = "UI_Button_Press";
    sound->myButton = parts.button;

    // The content rides the face: 4 px above the rectangle's centre (the lip is below the face).
    GameObject* content = box(parts.object, "Content", Place::fill());
    // button() and iconButton() find this child again by the name "Content", so the name has to
    // stay the same in all three places.
    content->getComponent<engine::RectTransform>()->setAnchoredPosition({0, 4 * kUnitsPerPixel});
    auto* face = parts.object->addComponent<ButtonFace>();
    face->button = parts.button;
    face->face = parts.face;
    face->content = content->getComponent<engine::RectTransform>();
    face->normalPicture = parts.face->picture;
    face->pressedPicture = art(base + "_pressed");
    // The same 8 units as the content's lift: content lowered by this much is back at the
    // rectangle's centre. Change the two values together.
    face->sink = 4 * kUnitsPerPixel;
    return parts;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Places

Place Place::at(Vector2 position, Vector2 size) {
    Place p;
    p.position = position;
    p.size = size;
    return p;
}

// Heights grow upwards, so a distance below the parent's top becomes a negative y. As the pivot is
// on the top edge, top(40, {300, 100}) covers the strip from 40 to 140 units below that edge. A
// negative `fromTop` lifts the widget over the edge, which titledPanel() uses for its ribbon.
Place Place::top(float fromTop, Vector2 size, float x) {
    Place p;
    p.anchorMin = p.anchorMax = {0.5f, 1};
    p.pivot = {0.5f, 1};
    p.position = {x, -fromTop};
    p.size = size;
    return p;
}

Place Place::bottom(float fromBottom, Vector2 size, float x) {
    Place p;
    p.anchorMin = p.anchorMax = {0.5f, 0};
    p.pivot = {0.5f, 0};
    p.position = {x, fromBottom};
    p.size = size;
    return p;
}

// `inset` counts inwards from whichever side the anchor names: it keeps its sign at 0 and is
// flipped at 1. Anchor {1, 1} with inset {20, 30} gives position {-20, -30}, and a negative inset
// pushes the widget outside. An anchor of 0.5 is flipped too, which shows only when the inset on
// that axis isn't zero.
Place Place::corner(Vector2 anchor, Vector2 inset, Vector2 size) {
    Place p;
    p.anchorMin = p.anchorMax = anchor;
    p.pivot = anchor;
    p.position = {anchor.x < 0.5f ? inset.x : -inset.x, anchor.y < 0.5f ? inset.y : -inset.y};
    p.size = size;
    return p;
}

// With the anchors on opposite corners, size is what gets added to the parent's size. A margin of
// 48 in a parent 800 wide gives 800 - 96 = 704, and the centred pivot and zero position split the
// loss evenly.
Place Place::fill(float margin) {
    Place p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    p.size = {-2 * margin, -2 * margin};
    return p;
}

// The two halves of size mean different things here: x is added to the parent's width, because the
// anchors span it, while y is the real height, because both anchors lie on the top edge.
Place Place::band(float fromTop, float height, float margin) {
    Place p;
    p.anchorMin = {0, 1};
    p.anchorMax = {1, 1};
    p.pivot = {0.5f, 1};
    p.position = {0, -fromTop};
    p.size = {-2 * margin, height};
    return p;
}

Place Place::inLayout(Vector2 size) {
    Place p;
    p.size = size;
    // Marks the place for a LayoutElement: the group sizes the child, this is what it asks for.
    p.anchorMin = {kNoSize, kNoSize};
    return p;
}

// ---------------------------------------------------------------------------------------------
// Pictures and boxes

std::shared_ptr<engine::Picture> art(std::string_view id) {
    // An empty id means no picture and never reaches the loader. Otherwise "ui/bar_track" becomes
    // "art/ui/bar_track.svg".
    if (id.empty()) return nullptr;
    return engine::Picture::load("art/" + std::string(id) + ".svg");
}

engine::RectTransform* place(GameObject* object, const Place& where) {
    auto* rect = object->getComponent<engine::RectTransform>();
    if (!rect) rect = object->addComponent<engine::RectTransform>();
    // The mark is stored and compared as the same constant, so the exact float comparison holds.
    // This branch has to return before the anchors are set, or -1 would be applied as a real
    // anchor. Minimum and preferred size are equal, so the child asks the group not to squeeze it
    // below its size.
    if (where.anchorMin.x == kNoSize) {
        auto* element = object->addComponent<engine::LayoutElement>();
        element->preferredWidth = where.size.x;
        element->preferredHeight = where.size.y;
        element->minWidth = where.size.x;
        element->minHeight = where.size.y;
        rect->setSizeDelta(where.size);
        return rect;
    }
    rect->setAnchors(where.anchorMin, where.anchorMax);
    rect->setPivot(where.pivot);
    rect->setSizeDelta(where.size);
    rect->setAnchoredPosition(where.position);
    return rect;
}

// The new object has its RectTransform by the time it is returned; callers fetch it without a null
// check.
GameObject* box(GameObject* parent, std::string name, const Place& where) {
    GameObject* object = GameObject::create(std::move(name), parent);
    place(object, where);
    return object;
}

engine::Image* picture(GameObject* parent, std::string name, std::string_view artId, const Place& where,
                       bool preserveAspect) {
    GameObject* object = box(parent, std::move(name), where);
    auto* image = object->addComponent<engine::Image>();
    image->picture = art(artId);
    image->preserveAspect = preserveAspect;
    // Pictures are decoration. If they took taps, an icon lying on a button could catch the press
    // meant for the button.
    image->raycastTarget = false;
    return image;
}

engine::Image* panelBackground(GameObject* object, PanelStyle style) {
    const SliceStyle slice = sliceOf(style);
    auto* image = object->addComponent<engine::Image>();
    image->picture = art(slice.picture);
    image->setSliced(slice.border);
    image->sliceScale = kUnitsPerPixel;
    return image;
}

GameObject* panel(GameObject* parent, std::string name, const Place& where, PanelStyle style) {
    GameObject* object = box(parent, std::move(name), where);
    panelBackground(object, style);
    return object;
}

// ---------------------------------------------------------------------------------------------
// Texts

void localise(engine::Text* t, std::string_view key) {
    // May be called again on the same text: the component is then found, and just its key and text
    // are changed, while its enabled state stays as it is.
    GameObject* object = t->gameObject();
    auto* localised = object->getComponent<LocalizedUIText>();
    if (!localised) {
        // Added while the object is switched off, so a text made on a screen already showing (a
        // list row) never looks up the default key before it has its own.
        const bool wasActive = object->activeSelf();
        object->setActive(false);
        localised = object->addComponent<LocalizedUIText>();
        localised->key = std::string(key);
        localised->myText = t;
        // Built with the scenes, before any language has loaded, it waits for its panel to move
        // in; built later (a list row made on arrival), it fills itself at once.
        localised->setEnabled(LocalizationController::keyExists(key));
        object->setActive(wasActive);
    }
    localised->key = std::string(key);
    localised->myText = t;
    // A text first made without a key carries the font component. The localised one takes its
    // place, and the old one goes at once so that they don't remain on the object together.
    if (auto* font = object->getComponent<LocalizedUIFont>()) engine::destroyImmediate(font);
}

engine::Text* titleText(GameObject* parent, std::string name, std::string_view key, const Place& where,
                        int size, engine::Color colour) {
    return text(parent, std::move(name), key, where, size, colour, engine::TextAnchor::MiddleCenter, true);
}

engine::Text* bodyText(GameObject* parent, std::string name, std::string_view key, const Place& where,
                       int size, engine::Color colour, engine::TextAnchor alignment) {
    engine::Text* t = text(parent, std::move(name), key, where, size, colour, alignment, false);
    t->lineSpacing = 1.05f;
    return t;
}

engine::Text* numberText(GameObject* parent, std::string name, const Place& where, int size,
                         engine::Color colour, engine::TextAnchor alignment) {
    // The empty key leads text() to its font-only branch, so no translation is attached that could
    // write over the number.
    return text(parent, std::move(name), {}, where, size, colour, alignment, true);
}

// ---------------------------------------------------------------------------------------------
// Buttons

ButtonParts button(GameObject* parent, std::string name, std::string_view labelKey, ButtonColour colour,
                   const Place& where, Click onClick, std::string_view iconId) {
    Place sized = where;
    // Raises a low button to the minimum height, but only where both vertical anchors meet and
    // size.y is a real height. In a stretched place it is an offset from the parent, so fill(10)
    // keeps its -20. A place from inLayout() keeps its height as well, since its vertical anchors
    // are -1 and 0.5.
    if (sized.anchorMin.y == sized.anchorMax.y && sized.size.y < kButtonHeight) sized.size.y = kButtonHeight;
    ButtonParts parts = buttonBase(parent, std::move(name), colour, false, sized, onClick);
    GameObject* content = parts.object->findChild("Content");
    // The icon's width plus a gap of 12 before the label; without an icon the label stays centred.
    const float iconRoom = iconId.empty() ? 0 : kIconSize + 12;
    if (!iconId.empty()) {
        parts.icon =
            picture(content, "Icon", iconId, Place::corner({0, 0.5f}, {44, 0}, {kIconSize, kIconSize}));
        parts.icon->rectTransform()->setPivot({0, 0.5f});
        parts.icon->rectTransform()->setAnchoredPosition({44, 0});
    }
    Place label = Place::fill();
    // Narrowing by 88 + iconRoom and shifting by half of iconRoom leaves 44 units free on the
    // right and 44 + iconRoom on the left. The icon starts at 44, so the label begins 12 units
    // after it ends.
    label.size = {-(88 + iconRoom), -40};
    label.position = {iconRoom / 2, 0};
    parts.label = titleText(content, "Label", labelKey, label, kButtonLabelSize, labelColourOn(colour));
    parts.label->raycastTarget = false;
    return parts;
}

ButtonParts iconButton(GameObject* parent, std::string name, std::string_view iconId, ButtonColour colour,
                       const Place& where, Click onClick) {
    Place sized = where;
    // One missing side is enough to replace both, so a place that gives only a width gets the
    // standard size, not its own width.
    if (sized.size.x <= 0 || sized.size.y <= 0) sized.size = {kIconButtonWidth, kButtonHeight};
    ButtonParts parts = buttonBase(parent, std::move(name), colour, true, sized, onClick);
    GameObject* content = parts.object->findChild("Content");
    // Taken from the shorter side so that the icon stays inside the round face: a 100 x 120 button
    // gets an icon of 56 x 56.
    const float side = std::min(sized.size.x, sized.size.y) * 0.56f;
    parts.icon = picture(content, "Icon", iconId, Place::at({0, 0}, {side, side}));
    return parts;
}

// ---------------------------------------------------------------------------------------------
// Counters

CounterParts iconCounter(GameObject* parent, std::string name, std::string_view iconId, const Place& where,
                         PanelStyle style) {
    CounterParts parts;
    parts.object = panel(parent, std::move(name), where, style);
    parts.object->getComponent<engine::Image>()->raycastTarget = false;
    // A stretched place has a size of zero or less that says nothing about the real height, so 110
    // stands in for it. The icon and the number's font size are both worked out from this value.
    const float height = where.size.y > 0 ? where.size.y : 110;
    const float side = height * 0.92f;
    parts.icon = picture(parts.object, "Icon", iconId, Place::corner({0, 0.5f}, {8, 0}, {side, side}));
    parts.icon->rectTransform()->setPivot({0, 0.5f});
    parts.icon->rectTransform()->setAnchoredPosition({8, 0});
    Place number = Place::fill();
    number.anchorMin = {0, 0};
    number.anchorMax = {1, 1};
    // Together with the shift below, this leaves side + 24 units on the left and 16 on the right.
    // At height 110 the icon is 101.2 wide and ends at 109.2, and the number's box starts at
    // 125.2.
    number.size = {-(side + 40), 0};
    number.position = {(side + 8) / 2, 0};
    const engine::Color colour = style == PanelStyle::Dark ? palette::textLight : palette::textDark;
    parts.number = numberText(parts.object, "Number", number, static_cast<int>(height * 0.5f), colour);
    parts.number->raycastTarget = false;
    return parts;
}

CounterParts coinCounter(GameObject* parent, const Place& where, PanelStyle style) {
    CounterParts parts = iconCounter(parent, "CoinCounter", "icons/icon_coin", where, style);
    // Gives the counter something to show until its text is set again.
    parts.number->setText("0");
    parts.object->addComponent<CoinCount>()->coinCountText = parts.number;
    return parts;
}

BarParts progressBar(GameObject* parent, std::string name, const Place& where) {
    BarParts parts;
    parts.object = box(parent, std::move(name), where);
    auto* track = parts.object->addComponent<engine::Image>();
    track->picture = art("ui/bar_track");
    track->setSliced({22, 0, 22, 0});
    track->sliceScale = kUnitsPerPixel;
    track->raycastTarget = false;
    // The area holds the 8 unit margin so that the fill inside it doesn't have to. A fill whose
    // anchors cover part of the area then measures that part of the inner track, without any
    // correction for the border.
    GameObject* area = box(parts.object, "FillArea", Place::fill(8));
    // Starts out covering the whole area, so a new bar looks full until the returned `fill`
    // rectangle is changed.
    GameObject* fill = box(area, "Fill", Place::fill());
    auto* gold = fill->addComponent<engine::Image>();
    gold->picture = art("ui/bar_fill_gold");
    gold->setSliced({14, 0, 14, 0});
    // A smaller scale than the track's, as the fill is thinner: its end caps take 14 * 1.5 = 21
    // units each, against 22 * 2 = 44 for the track.
    gold->sliceScale = kUnitsPerPixel * 0.75f;
    gold->raycastTarget = false;
    parts.fill = fill->getComponent<engine::RectTransform>();
    return parts;
}

// ---------------------------------------------------------------------------------------------
// Layout

namespace {

// Works for any group type that has these four fields; row() and column() differ only in the type
// they pass.
template <class Group>
GameObject* line(GameObject* parent, std::string name, const Place& where, float spacing,
                 engine::TextAnchor alignment) {
    GameObject* object = box(parent, std::move(name), where);
    auto* group = object->addComponent<Group>();
    group->spacing = spacing;
    group->childAlignment = alignment;
    // Without forced expansion, spare room isn't shared out among the children, so they stay
    // together at the given spacing and `alignment` decides where they sit.
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    return object;
}

} // namespace

GameObject* row(GameObject* parent, std::string name, const Place& where, float spacing,
                engine::TextAnchor alignment) {
    return line<engine::HorizontalLayoutGroup>(parent, std::move(name), where, spacing, alignment);
}

GameObject* column(GameObject* parent, std::string name, const Place& where, float spacing,
                   engine::TextAnchor alignment) {
    return line<engine::VerticalLayoutGroup>(parent, std::move(name), where, spacing, alignment);
}

CarouselParts carousel(GameObject* parent, std::string name, float pageSide, float spacing,
                       Vector2 catchSize) {
    CarouselParts parts;
    parts.view = box(parent, std::move(name), Place::at({0, 0}, {pageSide, pageSide}));
    GameObject* catcher = parts.view;
    // Drags are caught on the page square itself unless both sides of `catchSize` are positive;
    // then a centred box of that size catches them, for instance to let a drag begin beside the
    // page.
    if (catchSize.x > 0 && catchSize.y > 0)
        catcher = box(parts.view, "Catcher", Place::at({0, 0}, catchSize));
    catcher->addComponent<engine::Image>()->setColor(engine::Color::clear);
    auto* scroll = parts.view->addComponent<engine::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = engine::MovementType::Unrestricted;
    GameObject* viewport = box(parts.view, "Viewport", Place::fill());
    // Stretched to the viewport's height and centred across. Its width starts at zero and comes
    // from the size fitter added below.
    Place rowPlace;
    rowPlace.anchorMin = {0.5f, 0};
    rowPlace.anchorMax = {0.5f, 1};
    parts.row = box(viewport, "Row", rowPlace);
    auto* layout = parts.row->addComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // Pages keep the size they were made with. Three pages of 600 with a spacing of 40 make a row
    // of 1880, their centres at -640, 0 and 640 from its middle.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    // The row is as wide as its pages and centred, so the carousel's place for page i puts that
    // page in the middle of the view.
    parts.row->addComponent<engine::ContentSizeFitter>()->horizontalFit = engine::FitMode::PreferredSize;
    scroll->content = parts.row->getComponent<engine::RectTransform>();
    scroll->viewport = viewport->getComponent<engine::RectTransform>();
    parts.snap = parts.view->addComponent<HorizontalScrollSnap>();
    return parts;
}

ListParts scrollList(GameObject* parent, std::string name, const Place& where, float spacing) {
    ListParts parts;
    parts.view = box(parent, std::move(name), where);
    // A clear image takes the drags that scroll the list.
    auto* catcher = parts.view->addComponent<engine::Image>();
    catcher->setColor(engine::Color::clear);
    parts.view->addComponent<engine::RectMask2D>();
    auto* scroll = parts.view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;

    // Full width, pinned to the top edge and with no height yet. As the pivot is at the top too,
    // the fitter makes the content grow downwards and the first row stays in place when more are
    // added.
    Place top = Place::band(0, 0);
    parts.content = box(parts.view, "Content", top);
    auto* group = parts.content->addComponent<engine::VerticalLayoutGroup>();
    group->spacing = spacing;
    group->childAlignment = engine::TextAnchor::UpperCenter;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    group->childControlWidth = true;
    // The padding is whole units, so a fractional spacing is cut: 12.5 leaves 12 above the first
    // row and 12 below the last.
    group->padding.top = static_cast<int>(spacing);
    group->padding.bottom = static_cast<int>(spacing);
    auto* fitter = parts.content->addComponent<engine::ContentSizeFitter>();
    // The height follows the rows: three of 120 with a spacing of 20 need 360 + 40 between them +
    // 40 of padding = 440.
    fitter->verticalFit = engine::FitMode::PreferredSize;
    scroll->content = parts.content->getComponent<engine::RectTransform>();
    return parts;
}

// ---------------------------------------------------------------------------------------------
// Panels

void enableOnArrival(engine::Component* component) {
    PanelMover* panel = component->getComponentInParent<PanelMover>();
    // Outside a panel nothing would ever switch the component back on, so it is left untouched.
    if (!panel) return;
    auto* enabler = panel->getComponent<EnableOnMoveIn>();
    if (!enabler) enabler = panel->gameObject()->addComponent<EnableOnMoveIn>();
    component->setEnabled(false);
    // Entries aren't checked for duplicates; a second call for the same component adds it to the
    // list again.
    enabler->components.emplace_back(component);
}

engine::Image* modalDim(GameObject* parent) {
    GameObject* object = box(parent, "Dim", Place::fill());
    auto* image = object->addComponent<engine::Image>();
    // Unlike the pictures and ribbons here, the dim doesn't turn raycastTarget off, because it has
    // to catch the taps.
    image->setColor(palette::dim);
    return image;
}

PanelMover* screenPanel(const MenuRoot& root, std::string name) {
    PanelLook look;
    look.name = name;
    look.moveIn = PanelTransitionType::fadeIn;
    look.moveOut = PanelTransitionType::fadeIn;
    look.easeIn = 0.3f;
    look.easeOut = 0.25f;
    PanelMover* mover = panelbuilder::makePanel(root.helper->gameObject(), look);
    mover->gameObject()->addComponent<LocalisedOnMoveIn>();
    // `name` is moved from here, so this must stay behind the copy into `look`.
    root.helper->addGroup(std::move(name), {mover});
    return mover;
}

TitledPanel titledPanel(const MenuRoot& root, std::string name, std::string_view titleKey, Vector2 cardSize,
                        Click onClose) {
    TitledPanel parts;
    PanelLook look;
    look.name = name;
    look.moveIn = PanelTransitionType::fromBottom;
    look.moveOut = PanelTransitionType::fromBottom;
    look.easeIn = 0.3f;
    look.easeOut = 0.25f;
    parts.mover = panelbuilder::makePanel(root.helper->gameObject(), look);
    GameObject* object = parts.mover->gameObject();
    object->addComponent<LocalisedOnMoveIn>();
    // Made before the card, so that the card and everything on it comes after the dim among the
    // panel's children.
    modalDim(object);
    parts.card = panel(object, "Card", Place::at({0, -20}, cardSize));

    // The ribbon stands 70 units above the card's top edge and, being 192 tall, reaches 122 down
    // into it. It is 80 narrower than the card up to a limit of 860: a 900 card gets 820, a 1000
    // card gets 860.
    GameObject* ribbon = panel(parts.card, "Ribbon",
                               Place::top(-70, {std::min(cardSize.x - 80, 860.0f), 192}), PanelStyle::Header);
    ribbon->getComponent<engine::Image>()->raycastTarget = false;
    Place titlePlace = Place::fill();
    titlePlace.size = {-160, -40};
    titlePlace.position = {0, 8};
    parts.title = titleText(ribbon, "Title", titleKey, titlePlace, kHeadingSize, palette::textLight);

    // The default close action keeps its own copy of the name, because `name` itself is moved away
    // at the end of this function. It holds the panel through a handle and does nothing if that
    // gives null or there is no menu controller.
    if (!onClose.action) {
        engine::Handle<PanelMover> mover(parts.mover);
        const std::string panelName = name;
        onClose = {parts.mover, "closeButtonWasPressed", [mover, panelName] {
                       if (mover.get())
                           if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName);
                   }};
    }
    // The negative insets put the button 36 units past the card's right edge and 44 above its top,
    // at four fifths of the usual size.
    parts.close =
        iconButton(parts.card, "CloseButton", "icons/icon_close", ButtonColour::Red,
                   Place::corner({1, 1}, {-36, -44}, {kIconButtonWidth * 0.8f, kButtonHeight * 0.8f}),
                   std::move(onClose));
    parts.body = box(parts.card, "Body", Place::fill(48));
    auto* bodyRect = parts.body->getComponent<engine::RectTransform>();
    // Lowers only the top edge, to 150 below the card's top. The ribbon ends at 122, so 28 units
    // stay free between it and the content.
    bodyRect->setOffsetMax({-48, -150});
    root.helper->addGroup(std::move(name), {parts.mover});
    return parts;
}

} // namespace widgets
