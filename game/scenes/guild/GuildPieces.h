#pragma once
// Small pieces the guild's screens share on top of the screen widgets: timelines and their
// usual parts (pop, slide, fade), a tap catcher that covers a panel, a pulsing button, a sliced
// card picture, and an empty, named offer row.

#include "engine/core/AnimationCurve.h"
#include "engine/core/ui/Image.h"
#include "game/scenes/widgets/Widgets.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}
class Pulsate;
class SimpleAnimator;

namespace guildpieces {

SimpleAnimator* timeline(engine::GameObject* object, float duration);
// Timeline parts on the animator's own object, acting on `target` (the object when none). A
// slide moves a target that fills its parent (its place is the parent's centre), so its curves
// are offsets that end at 0; put the target in a holder where it should rest.
void scale(engine::GameObject* animatorObject, engine::AnimationCurve curve,
           engine::GameObject* target = nullptr);
void slide(engine::GameObject* animatorObject, engine::AnimationCurve x, engine::AnimationCurve y,
           engine::GameObject* target = nullptr);
void fade(engine::GameObject* animatorObject, engine::Image* image, engine::AnimationCurve alpha);

// An empty box at the place, its pivot moved to its centre (the place stays the same), so a
// target that fills it rests at local position 0: where slides end.
engine::GameObject* holder(engine::GameObject* parent, std::string name, widgets::Place where);

// The red ribbon with a title on it (the titled popups' look), for screens and cards.
engine::Text* ribbonTitle(engine::GameObject* parent, const widgets::Place& where, std::string_view titleKey);

// A slow looping swell of the object's scale, off until started.
Pulsate* pulse(engine::GameObject* object);

// A nine-slice picture filling its place: insets in picture px, corners at the canvas scale.
engine::Image* slicedPicture(engine::GameObject* parent, std::string name, std::string_view artId,
                             const widgets::Place& where, engine::SliceBorder insets);

// A plain colour filling its place; `takesTaps` makes it swallow the taps that land on it.
engine::Image* colourFill(engine::GameObject* parent, std::string name, const widgets::Place& where,
                          engine::Color colour, bool takesTaps);

// An invisible button over the whole panel: taps anywhere call `tapped`. Add it above the dim and
// below the panel's own buttons.
engine::GameObject* tapCatcher(engine::GameObject* panel, widgets::Click tapped);

// The empty container where special offers go, by name.
engine::GameObject* offerRow(engine::GameObject* parent, std::string name, const widgets::Place& where);

} // namespace guildpieces
