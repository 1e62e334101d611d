#pragma once
// The seven bubble layouts: where the bubble sits relative to the element it points at.

enum class ToolTipDirection {
    leftAndUp = 10,
    rightAndDown = 20,
    rightAndOut = 30,
    leftAndOut = 40,
    leftAndDown = 50,
    leftAndLeft = 60,
    floorBoostLeft = 70,
};
