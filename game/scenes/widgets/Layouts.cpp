/*
 * Builds containers whose children are placed by layout groups. Rows and columns share one
 * template and differ only in the group they use. The carousel and the list add a ScrollRect and a
 * content object that a size fitter makes as large as its children, so callers only add children
 * to the returned row or content.
 */
#include "game/scenes/widgets/Layouts.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/ContentSizeFitter.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutGroup.h"
#include "engine/core/ui/RectMask2D.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "ui/carousel/HorizontalScrollSnap.h"

using engine::GameObject;
using engine::Vector2;

namespace widgets {

namespace {

template <class Group>
GameObject* line(GameObject* parent, std::string name, const Place& where, float spacing,
                 engine::TextAnchor alignment) {
    GameObject* object = box(parent, std::move(name), where);
    auto* group = object->addComponent<Group>();
    group->spacing = spacing;
    group->childAlignment = alignment;
    // Without forced expansion, spare room is not shared out among the children. They stay
    // together at the given spacing, and the alignment decides where the group sits.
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
    // The view catches drags itself unless both sides of catchSize are positive. Then a larger
    // child does it, and the view stays one page wide, as the snap needs.
    GameObject* catcher = parts.view;
    if (catchSize.x > 0 && catchSize.y > 0)
        catcher = box(parts.view, "Catcher", Place::at({0, 0}, catchSize));
    // The image is invisible, but it gives touches something to hit between and beside the pages.
    catcher->addComponent<engine::Image>()->setColor(engine::Color::clear);
    auto* scroll = parts.view->addComponent<engine::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    // The ScrollRect puts no limit on how far the row moves, which leaves the resting place to
    // HorizontalScrollSnap.
    scroll->movementType = engine::MovementType::Unrestricted;
    GameObject* viewport = box(parts.view, "Viewport", Place::fill());
    Place rowPlace;
    // Anchored to the view's middle line at full height, so the row grows evenly to both sides as
    // pages are added.
    rowPlace.anchorMin = {0.5f, 0};
    rowPlace.anchorMax = {0.5f, 1};
    parts.row = box(viewport, "Row", rowPlace);
    auto* layout = parts.row->addComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // The group only positions the pages and does not resize them, so each must come with its own
    // size.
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

    Place top = Place::band(0, 0);
    parts.content = box(parts.view, "Content", top);
    auto* group = parts.content->addComponent<engine::VerticalLayoutGroup>();
    group->spacing = spacing;
    group->childAlignment = engine::TextAnchor::UpperCenter;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    group->childControlWidth = true;
    // The padding equals the spacing, cut to a whole number, so the first and last rows keep the
    // same distance from the ends as from each other.
    group->padding.top = static_cast<int>(spacing);
    group->padding.bottom = static_cast<int>(spacing);
    auto* fitter = parts.content->addComponent<engine::ContentSizeFitter>();
    // The height follows the rows: three with a preferred height of 100 and a spacing of 24 make
    // 300 + 48 + 48, or 396.
    fitter->verticalFit = engine::FitMode::PreferredSize;
    scroll->content = parts.content->getComponent<engine::RectTransform>();
    return parts;
}

} // namespace widgets
