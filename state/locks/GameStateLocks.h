#pragma once
// One-time releases kept as flags under the player key "GSUNLK"; a set flag means unlocked.

enum class GameStateLocks {
    lifeRefillFirstTime = 0,
    interstitials = 1,
    axeTutorial = 2,
    scopeTutorial = 3,
    bombTutorial = 4,
    slingshotTutorial = 5,
    sharpAxeTutorial = 6,
    warningTutorial = 7,
    collectableTutorial = 8,
    starterPackPurchasedOrExpired = 9,
};
