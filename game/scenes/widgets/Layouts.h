#pragma once
// Children laid out in rows, columns, a scrolling list or a carousel of pages.
#include "engine/core/Vector.h"
#include "engine/core/ui/TextAnchor.h"
#include "game/scenes/widgets/Places.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine
class HorizontalScrollSnap;

namespace widgets {

// Children laid out side by side or one under another; give them Place::inLayout sizes.
engine::GameObject* row(engine::GameObject* parent, std::string name, const Place& where, float spacing = 24,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::GameObject* column(engine::GameObject* parent, std::string name, const Place& where,
                           float spacing = 24,
                           engine::TextAnchor alignment = engine::TextAnchor::UpperCenter);
// A vertically scrolling list clipped to its place; add rows to `content`.
struct ListParts {
    engine::GameObject* view = nullptr;
    engine::GameObject* content = nullptr;
};
ListParts scrollList(engine::GameObject* parent, std::string name, const Place& where, float spacing = 24);

// A carousel of square pages, centred in its parent, a page wide (the carousel sizes its pages by
// its own width); the parent clips the neighbours that peek in beside it. Put the pages under
// `row` (each with a LayoutElement giving its width). Drags start on the view, or anywhere in
// `catchSize` round its centre when that is given.
struct CarouselParts {
    engine::GameObject* view = nullptr;
    engine::GameObject* row = nullptr;
    HorizontalScrollSnap* snap = nullptr;
};
CarouselParts carousel(engine::GameObject* parent, std::string name, float pageSide, float spacing,
                       engine::Vector2 catchSize = {0, 0});

} // namespace widgets
