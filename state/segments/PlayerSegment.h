#pragma once
// Player segments: each is the index of a flag in the segment flags kept in the player state.

enum class PlayerSegment {
    unknown = -1, // never a flag
    buyer = 0,
    menuBarBonusAd = 1,
    hasEverLoggedIntoFacebook = 2,
};
