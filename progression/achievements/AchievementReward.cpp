/*
 * Splits a reward string at its first colon and reads the kind from the left part and the amount
 * from the right.
 */
#include "progression/achievements/AchievementReward.h"

#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/helpers/StringExtensions.h"

// Ignores letter case, and writes potion only when the answer is Potion; otherwise the caller's
// value stays as it was.
AchievementReward::Kind AchievementReward::kindOf(std::string_view reward, SpecialAbilityType& potion) {
    if (reward.empty()) return Kind::None;
    switch (asciiLower(reward[0])) {
    case 'c':
        return Kind::Coins;
    case 'i':
        potion = SpecialAbilityType::Ice;
        return Kind::Potion;
    case 'l':
        potion = SpecialAbilityType::Lightning;
        return Kind::Potion;
    case 's':
        // The size is tested first, so a lone "s" never reads a second character and becomes
        // Shield.
        potion = reward.size() > 1 && asciiLower(reward[1]) == 't' ? SpecialAbilityType::Strength
                                                                   : SpecialAbilityType::Shield;
        return Kind::Potion;
    default:
        return Kind::None;
    }
}

AchievementReward AchievementReward::parse(std::string_view reward) {
    AchievementReward result;
    const size_t colon = reward.find(':');
    if (colon == std::string_view::npos) return result;
    result.kind = kindOf(reward.substr(0, colon), result.potion);
    // An unknown kind also drops its amount: "x:5" gives None, 0 and no text.
    if (result.kind == Kind::None) return result;
    const std::string_view amount = reward.substr(colon + 1);
    // The text is kept untrimmed while the number is read from a trimmed copy, so "c: 100" keeps
    // the space in amountText and still reads 100.
    result.amountText = std::string(amount);
    result.amount = MathfExtensions::parseInt(StringExtensions::Trimmed(amount), 0);
    return result;
}
