/*
 * Tells where a panel stands; a new mover starts as unknown.
 */
#pragma once

enum class PanelMoverState {
    offscreen = 0,
    onscreen = 1,
    movingOffscreen = 2,
    movingOnscreen = 3,
    unknown = 4
};
