#pragma once
// The older large-number formatter: splits a number into three-digit groups (1,234,567 gives
// 1, 234 and 567) and builds texts from them: all digits, a short or comma form, a power-of-ten
// form and the short-scale name of the magnitude.

#include <string>
#include <vector>

class DoubleToString {
public:
    DoubleToString();

    // Splits the number into groups, most significant first. Anything below 1 gives the group 0;
    // NaN and infinities have no digits and give the group 0 as well.
    void loadTuples(double theNumber);

    std::string digits();
    // With fewer groups allowed than the number has: the first group, "." and the second (1.234);
    // otherwise every group joined by "," (1,234,567).
    std::string numberForTuples(int tupleCount);
    std::string numberName();
    // "x10e" and the number of groups minus 2.
    std::string numberExponent() const;

    static void buildNumberValues();

    const std::vector<std::string>& tuples() const { return numberTuples; }

    static std::vector<std::string> allTuples;
    static std::vector<std::string> nonZeroLeadTuples;
    static std::vector<std::string> numberNamesForTupleCount;

    std::vector<std::string> numberTuples;
    std::string numberString;
    std::string separator = ",";
    std::string decimalPoint = ".";

private:
    void addTuple(double x);
    void addSubThousandTuple(double x);
};
