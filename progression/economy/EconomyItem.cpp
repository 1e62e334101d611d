#include "progression/economy/EconomyItem.h"

#include "foundation/log/TDebug.h"
#include "progression/awards/AwardPanels.h"
#include "progression/economy/AvatarGrantHook.h"
#include "progression/economy/EconomyAnalyticsHook.h"
#include "progression/economy/EconomyController.h"
#include "progression/economy/EconomyText.h"
#include "ui/localisation/LocalizationController.h"

#include <charconv>

namespace {
int amountFrom(std::string_view value) {
    value = economyText::trimmed(value);
    int amount = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), amount);
    if (ec != std::errc() || ptr != value.data() + value.size()) return 0;
    return amount;
}

void logPotion(int amount, SpecialAbilityType kind, std::string_view source) {
    if (auto& log = EconomyAnalyticsHook::current().logEventSpecialAbilityAcquired) log(amount, kind, source);
}
} // namespace

void EconomyItem::awardFromCode(std::string_view acquisitionSource, Completion completion) {
    pendingAwards.clear();
    grantCompletion = std::move(completion);
    acquisitionSource_ = std::string(acquisitionSource);
    for (const std::string& part : economyText::splitOnSpace(rewardString))
        pendingAwards.push_back(std::string(economyText::trimmed(part)));
    awardNext();
}

void EconomyItem::awardNext() {
    // Tokens shown with nothing are looped over here rather than recursed into.
    while (!pendingAwards.empty()) {
        std::string token = std::move(pendingAwards.front());
        pendingAwards.pop_front();
        if (awardToken(token)) return;
    }
    Completion done = std::move(grantCompletion);
    grantCompletion = nullptr;
    if (done) done();
}

bool EconomyItem::awardToken(const std::string& token) {
    const auto colon = token.find(':');
    if (colon == std::string::npos) return false;
    const auto secondColon = token.find(':', colon + 1);
    const std::string value = token.substr(
        colon + 1, secondColon == std::string::npos ? std::string::npos : secondColon - colon - 1);

    std::shared_ptr<EconomyItem> self = shared_from_this();
    auto next = [self] { self->awardNext(); };
    const std::string& source = acquisitionSource_;

    auto potion = [&](SpecialAbilityType kind) {
        const int amount = amountFrom(value);
        AwardPanelSpecialAbility::awardSpecialAbility(kind, amount, next);
        logPotion(amount, kind, source);
        return true;
    };

    switch (token[0]) {
    case 'c': {
        const int amount = amountFrom(value);
        AwardPanelCoins::awardCoins(amount, next);
        if (auto& log = EconomyAnalyticsHook::current().logEventCurrencyAcquiredCoins) log(amount, source);
        return true;
    }
    case 'd':
        if (EconomyController* economy = EconomyController::instance()) economy->unlockDurableItem(value);
        return false;
    case 'h': {
        const std::string id(economyText::trimmed(value));
        AvatarGrantHook& avatar = AvatarGrantHook::current();
        avatar.unlockAvatarHat(id, 1);
        AwardPanelGenericSVG::awardGenericSVG(avatar.getHatSVG(id), next);
        return true;
    }
    case 'w': {
        const std::string id(economyText::trimmed(value));
        AvatarGrantHook& avatar = AvatarGrantHook::current();
        avatar.unlockAvatarWeapon(id, 1);
        AwardPanelGenericSVG::awardGenericSVG(avatar.getWeaponSVG(id), next);
        return true;
    }
    case 'i':
        return potion(SpecialAbilityType::Ice);
    case 'l':
        return potion(SpecialAbilityType::Lightning);
    case 's':
        return potion(token.size() > 1 && token[1] == 't' ? SpecialAbilityType::Strength
                                                          : SpecialAbilityType::Shield);
    default:
        TDebug::LogError("[EconomyController] Unhandled award type: " + token);
        return false;
    }
}

std::optional<std::string> EconomyItem::localizedDescription() const {
    std::string text = LocalizationController::stringForKey(localizationID);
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
    if (text.empty()) return localizedDescription(language);
    return formatLocalizedDescription(std::move(text));
}

std::string EconomyItem::formatLocalizedDescription(std::string description) const {
    const std::vector<std::string> parts = economyText::splitOnSpace(rewardString);
    if (parts.size() < 2)
        return economyText::replaceAll(std::move(description), "<1>", std::to_string(count));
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
