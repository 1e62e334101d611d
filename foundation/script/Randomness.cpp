/*
 * Parses dice text and rolls it. The parsing methods each normalise the text themselves and cut it
 * at the "d" and at the sign of the bonus, so they can be called alone and in any order.
 * rollWithDice combines them, writes the single dice to the environment and returns the total,
 * which the caller has to store. It does not validate the text; isWellFormed does that beforehand.
 */
#include "foundation/script/Randomness.h"

#include "engine/core/Random.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/MathfExtensions.h"

#include <algorithm>
#include <climits>
#include <cstdint>

std::string Randomness::normalised(std::string_view diceString) {
    std::string out;
    out.reserve(diceString.size());
    for (char c : diceString)
        if (c != ' ') out.push_back(asciiLower(c));
    return out;
}

int Randomness::numberOfRolls(std::string_view diceString) {
    const std::string dice = normalised(diceString);
    const size_t d = dice.find('d');
    if (d == std::string::npos) return 0;
    return MathfExtensions::parseInt(std::string_view(dice).substr(0, d), 0);
}

int Randomness::diceSides(std::string_view diceString) {
    const std::string dice = normalised(diceString);
    const size_t d = dice.find('d');
    if (d == std::string::npos) return 0;
    // This view points into the local string, so it must be parsed before the method returns.
    std::string_view rest = std::string_view(dice).substr(d + 1);
    // A "+" takes precedence over a "-" as the cut, as in bonus and isWellFormed; the three must
    // agree on where the bonus starts.
    if (size_t plus = rest.find('+'); plus != std::string_view::npos)
        rest = rest.substr(0, plus);
    else if (size_t minus = rest.find('-'); minus != std::string_view::npos)
        rest = rest.substr(0, minus);
    return MathfExtensions::parseInt(rest, 0);
}

int Randomness::bonus(std::string_view diceString) {
    const std::string dice = normalised(diceString);
    // The sign stays in the parsed part: "3d6+2" passes on "+2" and "2d4-1" passes on "-1".
    if (size_t plus = dice.find('+'); plus != std::string::npos)
        return MathfExtensions::parseInt(std::string_view(dice).substr(plus), 0);
    if (size_t minus = dice.find('-'); minus != std::string::npos)
        return MathfExtensions::parseInt(std::string_view(dice).substr(minus), 0);
    return 0;
}

bool Randomness::isWellFormed(std::string_view diceString) {
    const std::string dice = normalised(diceString);
    if (dice.empty()) return false;
    const size_t d = dice.find('d');
    if (d == std::string::npos) return MathfExtensions::tryParseInt(dice).has_value();
    const std::string_view count = std::string_view(dice).substr(0, d);
    if (!count.empty() && !MathfExtensions::tryParseInt(count)) return false;
    std::string_view rest = std::string_view(dice).substr(d + 1);
    const size_t sign = rest.find_first_of(rest.find('+') != std::string_view::npos ? "+" : "-");
    // Without a sign the position is npos and substr takes all of the rest.
    if (!MathfExtensions::tryParseInt(rest.substr(0, sign))) return false;
    return sign == std::string_view::npos || MathfExtensions::tryParseInt(rest.substr(sign)).has_value();
}

int Randomness::rollWithDice(std::string_view diceString, std::string_view envKey) {
    // Larger counts are cut here, not refused: "5000d6" rolls 1000 dice.
    const int count = std::min(numberOfRolls(diceString), kMaxDice);
    const int sides = diceSides(diceString);
    int64_t total = 0;
    if (sides >= 1) {
        for (int i = 0; i < count; ++i) {
            const int die = engine::Random::range(0, sides) + 1; // 1..sides, also for sides == INT_MAX
            // With envKey "hp", "3d6+2" rolling 4, 1 and 6 stores hp_0, hp_1 and hp_2 and returns
            // 13. Entries left by an earlier roll of more dice are not removed here.
            EnvironmentController::addEnvironmentValueForKey(
                std::to_string(die), std::string(envKey) + "_" + std::to_string(i), true);
            total += die;
        }
    }
    total += bonus(diceString);
    return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}
