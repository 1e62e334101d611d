/*
 * Splits one configuration line at its tabs and fills an achievement definition from the tokens by
 * fixed position. Position 0 is the command name, so the fields begin at 1. Text is lowercased on
 * the way in except for the two store ids, and a line that ends early leaves its remaining text
 * fields empty.
 */
#include "progression/achievements/AchievementDefinition.h"

#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/helpers/StringExtensions.h"
#include "foundation/script/Command.h"

namespace {

// Every TAB-separated token, empty ones too, trimmed.
std::vector<std::string> positionalTokens(std::string_view line) {
    // "a", tab, tab, "b" gives three tokens with an empty one in the middle; an empty line still
    // gives one empty token.
    std::vector<std::string> tokens;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        const std::string_view token =
            line.substr(start, tab == std::string_view::npos ? line.npos : tab - start);
        tokens.emplace_back(StringExtensions::Trimmed(token));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return tokens;
}

// An empty token becomes kMissingInt, which keeps a number left out apart from a written 0.
int integerToken(const std::string& token) {
    if (token.empty()) return AchievementDefinition::kMissingInt;
    return MathfExtensions::parseInt(std::string_view(token), 0);
}

} // namespace

std::shared_ptr<AchievementDefinition> AchievementDefinition::fromCommand(const Command& command) {
    return fromLine(command.rawCommand);
}

std::shared_ptr<AchievementDefinition> AchievementDefinition::fromLine(std::string_view line) {
    const std::vector<std::string> raw = positionalTokens(line);
    // Both helpers accept an index past the end. Lowercasing the id and the next id alike lets
    // chain links match however the configuration spells them.
    auto text = [&](size_t index) { return index < raw.size() ? asciiLowercase(raw[index]) : std::string(); };
    auto asWritten = [&](size_t index) { return index < raw.size() ? raw[index] : std::string(); };

    auto definition = std::make_shared<AchievementDefinition>();
    definition->achievementID = text(1);
    definition->englishLoc = text(2);
    definition->flavorLocKey = text(3);
    definition->englishFlavor = text(4);
    definition->iconName = text(5);
    definition->behaviourKey = text(6);
    definition->goalCount = integerToken(text(7));
    definition->reward = text(8);
    definition->nextAchievementInChain = text(9);
    definition->chainNumber = integerToken(text(10));
    definition->chainTotal = integerToken(text(11));
    definition->gpgsID = asWritten(12);
    definition->steamID = asWritten(13);
    for (size_t i = 14; i < raw.size(); ++i)
        definition->args.push_back(text(i));
    return definition;
}

// The plain comparison is enough for a parsed line, where "None" has already become "none".
bool AchievementDefinition::hasNextInChain() const {
    return !nextAchievementInChain.empty() && nextAchievementInChain != "none";
}
