#pragma once
// The shared pieces every screen is built from, so all screens look and behave alike: rounded
// nine-slice panels, buttons with a face that sinks when pressed, title and body texts in the
// game's two faces, coin and icon counters, rows, columns and scrolling lists, the modal dim, and
// a popup panel with a ribbon title and a close button. One include for the screens; each family
// lives in its own file.
#include "game/scenes/widgets/Buttons.h"
#include "game/scenes/widgets/Counters.h"
#include "game/scenes/widgets/Layouts.h"
#include "game/scenes/widgets/Palette.h"
#include "game/scenes/widgets/Panels.h"
#include "game/scenes/widgets/Places.h"
#include "game/scenes/widgets/ScreenPanels.h"
#include "game/scenes/widgets/Texts.h"
