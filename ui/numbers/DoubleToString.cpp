/*
 * Splits a number into groups of three digits by repeated division by 1000 and joins them into
 * texts. loadTuples comes first: the text methods read the groups it left in numberTuples. The
 * lookup tables are static, shared by all formatters and filled on first use, and numberString is
 * a scratch buffer that digits and numberForTuples overwrite.
 */
#include "ui/numbers/DoubleToString.h"

#include "foundation/log/TDebug.h"
#include "ui/numbers/NumberNames.h"

#include <cmath>
#include <cstdio>

std::vector<std::string> DoubleToString::allTuples;
std::vector<std::string> DoubleToString::nonZeroLeadTuples;
std::vector<std::string> DoubleToString::numberNamesForTupleCount;

DoubleToString::DoubleToString() {
    numberTuples.reserve(15);
    numberString.reserve(12);
}

void DoubleToString::buildNumberValues() {
    numberNamesForTupleCount.clear();
    numberNamesForTupleCount.reserve(numbernames::kGroupNames.size() + 1);
    // The first name goes in twice so that the table can be indexed by group count: entry 0 is a
    // filler, one group reads kGroupNames[0] and three groups read kGroupNames[2].
    numberNamesForTupleCount.emplace_back(numbernames::kGroupNames.front());
    for (std::string_view name : numbernames::kGroupNames)
        numberNamesForTupleCount.emplace_back(name);
}

void DoubleToString::loadTuples(double theNumber) {
    numberTuples.clear();
    if (allTuples.empty() || nonZeroLeadTuples.empty()) {
        allTuples.clear();
        nonZeroLeadTuples.clear();
        for (int i = 0; i < 1000; ++i) {
            char text[8];
            // Padded to three digits for groups after the first; nonZeroLeadTuples holds 0 to 99
            // unpadded for the leading group.
            std::snprintf(text, sizeof text, "%03d", i);
            allTuples.emplace_back(text);
            if (i < 100) nonZeroLeadTuples.push_back(std::to_string(i));
        }
    }
    // Dividing NaN or an infinity by 1000 never gets below 1000: the split would not end.
    if (!std::isfinite(theNumber)) theNumber = 0;
    addTuple(theNumber);
}

void DoubleToString::addTuple(double x) {
    if (x < 1000) {
        addSubThousandTuple(x);
        return;
    }
    // Recursing before adding the own remainder puts the highest group first: 1234567 goes down to
    // 1.234567 and adds 1, then 234, then 567 on the way back.
    addTuple(x / 1000);
    // Rounding in the division of a huge number can put the remainder just outside 0..999.
    const double remainder = x - std::floor(x / 1000) * 1000;
    int r = static_cast<int>(remainder);
    if (r < 0) r = 0;
    if (r > 999) r = 999;
    numberTuples.push_back(allTuples[static_cast<size_t>(r)]);
}

void DoubleToString::addSubThousandTuple(double x) {
    int i = static_cast<int>(x);
    if (i < 0) i = 0;
    // The leading group carries no zeros in front: 7 gives 7, while 1007 gives 1 and the padded
    // 007.
    if (i >= 100)
        numberTuples.push_back(allTuples[static_cast<size_t>(i)]);
    else
        numberTuples.push_back(nonZeroLeadTuples[static_cast<size_t>(i)]);
}

std::string DoubleToString::digits() {
    numberString.clear();
    for (const std::string& tuple : numberTuples)
        numberString += tuple;
    return numberString;
}

std::string DoubleToString::numberForTuples(int tupleCount) {
    numberString.clear();
    if (numberTuples.empty()) return numberString;
    const int groups = static_cast<int>(numberTuples.size());
    // For 1234567, which has three groups, a tupleCount of 2 gives 1.234 and a tupleCount of 3
    // gives 1,234,567. The short form cuts the later groups off without rounding.
    if (tupleCount < groups) {
        numberString += numberTuples[0];
        // A single group has no second one to show after the point.
        if (groups > 1) {
            numberString += decimalPoint;
            numberString += numberTuples[1];
        }
        return numberString;
    }
    for (int i = 0; i < groups; ++i) {
        if (i > 0) numberString += separator;
        numberString += numberTuples[static_cast<size_t>(i)];
    }
    return numberString;
}

std::string DoubleToString::numberExponent() const {
    return "x10e" + std::to_string(static_cast<int>(numberTuples.size()) - 2);
}

std::string DoubleToString::numberName() {
    if (numberNamesForTupleCount.empty()) buildNumberValues();
    const size_t groups = numberTuples.size();
    TDebug::LogBlue("tuple count: " + std::to_string(groups) +
                    " name count: " + std::to_string(numberNamesForTupleCount.size()));
    // A number with more groups than the table has names for falls back to the exponent form.
    if (groups >= numberNamesForTupleCount.size()) return numberExponent();
    return numberNamesForTupleCount[groups];
}
