#pragma once
// Dice written as a count, the letter d, the number of sides and an optional bonus: "3d6+2",
// "2d4-1", "1d20". Blanks are ignored and case does not matter. Draws use the engine's shared
// generator.

#include <string>
#include <string_view>

class Randomness {
public:
    // A roll of more dice than this is refused: the script would stall the frame.
    static constexpr int kMaxDice = 1000;

    // Rolls, stores each die under envKey + "_" + its position from 0 and gives the total plus
    // the bonus (clamped to the 32-bit range). Dice with fewer than one side count as none.
    static int rollWithDice(std::string_view diceString, std::string_view envKey);

    static int numberOfRolls(std::string_view diceString);
    static int diceSides(std::string_view diceString);
    static int bonus(std::string_view diceString);

    // Every part that is written reads as a number: "3d6+2", "d6", "4" are; "xd6", "2dx", "2d6+y"
    // and the empty text are not.
    static bool isWellFormed(std::string_view diceString);

    // Blanks removed, lower-cased.
    static std::string normalised(std::string_view diceString);
};
