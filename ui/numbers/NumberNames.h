/*
 * Holds one compile-time table that turns the magnitude of a number into an English word. There is
 * no lookup function, so a caller computes the index itself and reads the entry. The views point
 * at string literals, which live as long as the program, so a name can be kept without copying it.
 */
#pragma once
// The short-scale names of the three-digit groups, "hundred" for the first group up to
// "duotrigintillion" for exponents 99 to 101. Shared by the number formatters.

#include <array>
#include <string_view>

namespace numbernames {

// The index is the decimal exponent divided by three, rounded down: 1,234,567 has exponent 6 and
// reads entry 2, "million", while 10^100 reads entry 33, the last. From exponent 102 up the index
// falls outside the table, and operator[] does no bounds check. Order carries the meaning, so a
// name inserted or dropped in the middle makes the later ones wrong by a factor of a thousand. The
// explicit size rejects a surplus name at compile time, but a missing one leaves an empty view at
// the end.
inline constexpr std::array<std::string_view, 34> kGroupNames = {"hundred",
                                                                 "thousand",
                                                                 "million",
                                                                 "billion",
                                                                 "trillion",
                                                                 "quadrillion",
                                                                 "quintillion",
                                                                 "sextillion",
                                                                 "septillion",
                                                                 "octillion",
                                                                 "nonillion",
                                                                 "decillion",
                                                                 "undecillion",
                                                                 "duodecillion",
                                                                 "tredecillion",
                                                                 "quattuordecillion",
                                                                 "quindecillion",
                                                                 "sexdecillion",
                                                                 "septendecillion",
                                                                 "octodecillion",
                                                                 "novemdecillion",
                                                                 "vigintillion",
                                                                 "unvigintillion",
                                                                 "duovigintillion",
                                                                 "trevigintillion",
                                                                 "quattuorvigintillion",
                                                                 "quinvigintillion",
                                                                 "sexvigintillion",
                                                                 "septenvigintillion",
                                                                 "octovigintillion",
                                                                 "novemvigintillion",
                                                                 "trigintillion",
                                                                 "untrigintillion",
                                                                 "duotrigintillion"};

} // namespace numbernames
