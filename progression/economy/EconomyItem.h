#pragma once
// One catalogue entry and its reward string: space-separated award tokens ("c:10 i:1 d:id").
// Every token is granted at once; their award panels then announce them one after another.

#include "progression/awards/AwardQueue.h"
#include "ui/localisation/Language.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EconomyItem {
public:
    using Completion = std::function<void()>;

    std::string itemID;
    int itemIDint = 0;
    int count = 0;
    std::string rewardString;
    int tier = 0;
    std::string localizationID;
    std::string editorPrice;
    std::string purchaseType = "consumable";

    // Grants the whole reward string, then announces it; completion (may be empty) runs once,
    // when the last announcement has closed. A second grant while the first still shows is
    // announced after it.
    void awardFromCode(std::string_view acquisitionSource, Completion completion);
    // The grant alone: every token of the reward string is granted now, and what the player is
    // to be shown comes back, to be announced (announce) once the caller has saved what it must.
    std::vector<AwardAnnouncement> grantFromCode(std::string_view acquisitionSource);
    // Queues the announcements in order; completion (may be empty) runs when the last has closed,
    // or at once when there is none to show. `what` names the grant in the log.
    static void announce(std::vector<AwardAnnouncement> announcements, std::string_view what,
                         Completion completion);

    std::optional<std::string> localizedDescription() const;
    std::optional<std::string> localizedDescription(Language language) const;
    std::optional<std::string> localizedAppStoreDescription(Language language) const;
    std::string formatLocalizedDescription(std::string description) const;
};
