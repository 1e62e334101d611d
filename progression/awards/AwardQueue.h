#pragma once
// The one queue every award announcement goes through. Gifts are granted before they are
// announced; the queue then shows their panels one at a time, each after the one before has
// moved out, and runs each caller's completion when its own panel has closed. An award asked for
// while another shows simply waits its turn, whatever its kind.
//
// The announcements still waiting are kept under the player key "AWQ", so a game closed halfway
// through a chain shows the rest when the player is back at the guild (the gifts themselves were
// saved when they were granted).

#include "engine/core/Component.h"
#include "gameplay/session/SpecialAbilityType.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Picture;
}

struct AwardAnnouncement {
    enum class Kind { Coins, SpecialAbility, Picture };
    Kind kind = Kind::Coins;
    int amount = 0;
    SpecialAbilityType specialAbility = SpecialAbilityType::Strength;
    // A picture of an avatar part is named by the part's id so it can be shown again after a
    // restart; a picture handed over without an id is not kept.
    std::string partId;
    std::shared_ptr<engine::Picture> picture;

    static AwardAnnouncement coins(int amount);
    static AwardAnnouncement potion(SpecialAbilityType kind);
    static AwardAnnouncement part(std::string partId, std::shared_ptr<engine::Picture> picture);
};

class AwardQueue : public engine::Component {
public:
    using Completion = std::function<void()>;
    static constexpr const char* pendingKey = "AWQ";

    // The scene's queue, or none.
    static AwardQueue* instance();

    // Shows the announcement after the ones already waiting; completion (may be empty) runs when
    // its panel has moved out.
    void announce(AwardAnnouncement announcement, Completion completion);
    // Puts the announcements a closed game left behind at the end of the queue (once per run).
    void resumeAfterRestart();

    bool isShowing() const { return showing; }
    size_t waitingCount() const { return entries.size(); }

    void onDestroy() override;

private:
    struct Entry {
        AwardAnnouncement announcement;
        Completion completion;
    };
    void showNext();
    void panelDidClose();
    void persist() const;
    void loadLeftoversOnce();

    std::deque<Entry> entries; // the front one shows while `showing`
    std::vector<AwardAnnouncement> leftovers;
    bool showing = false;
    bool leftoversLoaded = false;
    bool leftoversQueued = false;
};
