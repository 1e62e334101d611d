/*
 * Lists how panels enter or leave; PanelMover picks each way separately.
 */
#pragma once

enum class PanelTransitionType {
    none = 0,
    fromTop = 1,
    fromBottom = 2,
    fromLeft = 3,
    fromRight = 4,
    fadeIn = 5
};
