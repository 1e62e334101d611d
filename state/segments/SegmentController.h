#pragma once
// Facts about the player that decide what the game offers: segment membership and lifetime
// counters, kept in the player list "segc" (flags, boots, games started, games ended, ads
// watched, purchases), plus per-session counters in memory. Lifetime values are written on every
// change (an accepted ad excepted) and before every pause; kResetSessionStats zeroes the
// session counters.
//
// The class-level operations act on the scene's controller; without one they log and do nothing.

#include "foundation/singletons/SingletonComponent.h"
#include "state/containers/GameStateFlags.h"
#include "state/containers/GameStateList.h"
#include "state/pause/IPauseable.h"
#include "state/segments/PlayerSegment.h"

class SegmentController : public SingletonComponent<SegmentController>, public IPauseable {
public:
    static constexpr const char* kStateKey = "segc";
    static constexpr const char* kDeviceBootsKey = "bootCountOnDevice";

    GameStateFlags stateFlags{0};
    GameStateList stateList{kStateKey, std::nullopt};
    int bootCount = 0;
    int gamesStarted = 0;
    int gamesEnded = 0;
    int adsWatched = 0;
    int purchasesMade = 0;
    int gamesStartedThisSession = 0;
    int gamesEndedThisSession = 0;
    int adsAcceptedThisSession = 0;

    void bootstrap();
    void loadState();
    void saveState();
    void resetSessionStats();

    void prepareForPause() override { saveState(); }
    void appDidReturnFromPause() override {}

    static bool isPlayerInSegment(PlayerSegment segment);
    static void setPlayerInSegment(PlayerSegment segment);
    static void appDidBoot();
    static void gameDidStart();
    static void gameDidEnd();
    static void playerDidAcceptAd();
    static void playerDidWatchAd();
    static void playerDidPurchase();

    void onDestroy() override;

private:
    bool observing_ = false;
};
