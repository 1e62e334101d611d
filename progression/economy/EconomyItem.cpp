/*
 * Turns a reward string into grants, and a localisation key into readable text about them.
 * awardFromCode runs the whole path: grantFromCode splits the string into tokens, grantToken
 * applies each one and may hand back an announcement, and announce queues those in token order.
 * Granting is finished before the first announcement is queued, so nothing the player owns depends
 * on a panel being shown. The description methods read the same reward string, filling numbered
 * placeholders in the localised text with the token values.
 */
#include "progression/economy/EconomyItem.h"

#include "foundation/log/TDebug.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/awards/AwardQueue.h"
#include "progression/economy/AvatarGrantHook.h"
#include "progression/economy/EconomyAnalyticsHook.h"
#include "progression/economy/EconomyController.h"
#include "progression/economy/EconomyText.h"
#include "ui/localisation/LocalizationController.h"

namespace {

// Analytics hooks may be unset, so the hook is tested before it is called; the other log calls
// follow the same pattern.
void logPotion(int amount, SpecialAbilityType kind, std::string_view source) {
    if (auto& log = EconomyAnalyticsHook::current().logEventSpecialAbilityAcquired) log(amount, kind, source);
}

// Grants one token and says how to announce it; none for a token shown with nothing.
std::optional<AwardAnnouncement> grantToken(const std::string& token, std::string_view source) {
    // The value is the text between the first colon and the second, or the end if there is no
    // second. In "c:10:x" the colons sit at 1 and 4, so the value is "10". A token without a colon
    // grants nothing and is not logged.
    const auto colon = token.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto secondColon = token.find(':', colon + 1);
    const std::string value = token.substr(
        colon + 1, secondColon == std::string::npos ? std::string::npos : secondColon - colon - 1);
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();

    // The ability tokens share this path: parse the amount, add it to the player's stock, log it,
    // and return the panel for that kind.
    auto potion = [&](SpecialAbilityType kind) {
        const int amount = economyText::parsedInt(value);
        if (overseer) overseer->updateSpecialAbility(kind, amount);
        logPotion(amount, kind, source);
        return AwardAnnouncement::potion(kind);
    };

    // The first character alone picks the award, so "c:5" and "coins:5" both give coins. Indexing
    // is valid because grantFromCode drops empty tokens before calling.
    switch (token[0]) {
    case 'c': {
        const int amount = economyText::parsedInt(value);
        if (overseer) overseer->increaseCoins(amount);
        if (auto& log = EconomyAnalyticsHook::current().logEventCurrencyAcquiredCoins) log(amount, source);
        return AwardAnnouncement::coins(amount);
    }
    case 'd':
        // A durable item is unlocked here but returns no announcement, so a reward string of
        // "d:id" alone leaves announce with an empty list.
        if (EconomyController* economy = EconomyController::instance()) economy->unlockDurableItem(value);
        return std::nullopt;
    case 'h': {
        const std::string id(economyText::trimmed(value));
        AvatarGrantHook& avatar = AvatarGrantHook::current();
        avatar.unlockAvatarHat(id, 1);
        return AwardAnnouncement::part(id, avatar.getHatSVG(id));
    }
    case 'w': {
        const std::string id(economyText::trimmed(value));
        AvatarGrantHook& avatar = AvatarGrantHook::current();
        avatar.unlockAvatarWeapon(id, 1);
        return AwardAnnouncement::part(id, avatar.getWeaponSVG(id));
    }
    case 'i':
        return potion(SpecialAbilityType::Ice);
    case 'l':
        return potion(SpecialAbilityType::Lightning);
    case 's':
        // Two awards begin with "s", and the second character separates them: "st:2" gives two
        // Strength, while "s:2" gives two Shield.
        return potion(token.size() > 1 && token[1] == 't' ? SpecialAbilityType::Strength
                                                          : SpecialAbilityType::Shield);
    default:
        TDebug::LogError("[EconomyController] Unhandled award type: " + token);
        return std::nullopt;
    }
}
} // namespace

void EconomyItem::awardFromCode(std::string_view acquisitionSource, Completion completion) {
    // Everything is granted in this one frame, so the next save holds all of it or none.
    announce(grantFromCode(acquisitionSource), itemID, std::move(completion));
}

std::vector<AwardAnnouncement> EconomyItem::grantFromCode(std::string_view acquisitionSource) {
    std::vector<AwardAnnouncement> announcements;
    for (const std::string& part : economyText::splitOnSpace(rewardString)) {
        const std::string token(economyText::trimmed(part));
        // Two neighbouring spaces in the reward string produce an empty part, which is skipped
        // here so that it never reaches grantToken.
        if (token.empty()) continue;
        if (auto announcement = grantToken(token, acquisitionSource))
            announcements.push_back(std::move(*announcement));
    }
    return announcements;
}

void EconomyItem::announce(std::vector<AwardAnnouncement> announcements, std::string_view what,
                           Completion completion) {
    // Completion has to run on every path, because a caller may be waiting on it to go on; with
    // nothing to show it runs before this call returns.
    if (announcements.empty()) {
        if (completion) completion();
        return;
    }
    AwardQueue* queue = AwardQueue::instance();
    // The rewards were granted earlier, so a missing queue costs only the panels, and completion
    // still runs.
    if (queue == nullptr) {
        TDebug::LogError("[EconomyController] No AwardQueue in the scene to announce " + std::string(what));
        if (completion) completion();
        return;
    }
    // Only the last announcement receives the completion, and the move happens in that final pass
    // alone. With three announcements, the first two get nullptr and the third carries it.
    for (size_t i = 0; i < announcements.size(); ++i)
        queue->announce(std::move(announcements[i]),
                        i + 1 == announcements.size() ? std::move(completion) : nullptr);
}

std::optional<std::string> EconomyItem::localizedDescription() const {
    std::string text = LocalizationController::stringForKey(localizationID);
    // An empty string counts as no translation, and nullopt lets the caller tell that apart from
    // real text.
    if (text.empty()) return std::nullopt;
    return formatLocalizedDescription(std::move(text));
}

std::optional<std::string> EconomyItem::localizedDescription(Language language) const {
    std::string text = LocalizationController::stringForKeyInLanguage(localizationID, language);
    if (text.empty()) return std::nullopt;
    return formatLocalizedDescription(std::move(text));
}

std::optional<std::string> EconomyItem::localizedAppStoreDescription(Language language) const {
    std::string text =
        LocalizationController::stringForKeyInLanguage(localizationID + "_description", language);
    // Without a dedicated "_description" text for this language, the ordinary description in the
    // same language is used.
    if (text.empty()) return localizedDescription(language);
    return formatLocalizedDescription(std::move(text));
}

std::string EconomyItem::formatLocalizedDescription(std::string description) const {
    const std::vector<std::string> parts = economyText::splitOnSpace(rewardString);
    // splitOnSpace returns at least one part, even for an empty string, so this covers both no
    // token and a single one. The number shown is then the count field, not the token's value.
    if (parts.size() < 2)
        return economyText::replaceAll(std::move(description), "<1>", std::to_string(count));
    // Placeholders are numbered from 1 by position: with "c:10 i:1", the text "<1> coins, <2> ice"
    // becomes "10 coins, 1 ice". The closing bracket is part of the search text, so "<1>" does not
    // match inside "<10>".
    for (std::size_t k = 1; k <= parts.size(); ++k) {
        const std::string& part = parts[k - 1];
        const auto colon = part.find(':');
        const std::string_view value =
            colon == std::string::npos ? std::string_view(part) : std::string_view(part).substr(colon + 1);
        description = economyText::replaceAll(std::move(description), "<" + std::to_string(k) + ">",
                                              std::string(economyText::trimmed(value)));
    }
    return description;
}
