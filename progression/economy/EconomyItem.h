#pragma once
// One catalogue entry and its reward string: space-separated award tokens ("c:10 i:1 d:id") that
// are granted one at a time, each announced by its award panel before the next starts.

#include "ui/localisation/Language.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Kept in a shared_ptr: a grant in progress holds its item, so a redefinition mid-grant is safe.
class EconomyItem : public std::enable_shared_from_this<EconomyItem> {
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

    // Grants the whole reward string; completion (may be empty) runs once after the last token.
    void awardFromCode(std::string_view acquisitionSource, Completion completion);

    std::optional<std::string> localizedDescription() const;
    std::optional<std::string> localizedDescription(Language language) const;
    std::optional<std::string> localizedAppStoreDescription(Language language) const;
    std::string formatLocalizedDescription(std::string description) const;

private:
    void awardNext();
    // False when the token shows nothing, so the caller moves on at once.
    bool awardToken(const std::string& token);

    std::deque<std::string> pendingAwards;
    Completion grantCompletion;
    std::string acquisitionSource_;
};
