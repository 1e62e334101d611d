/*
 * Turns a flat list of words into flags and values. The build's list and the process arguments
 * both go through valueOf, and the typed readers parse the text it returns, so joining and quote
 * removal follow one rule. A flag that is absent and one without a value look the same to callers.
 */
#include "foundation/config/BuildTimeConfig.h"

#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/MathfExtensions.h"

namespace {

std::vector<std::string>& processArgs() {
    static std::vector<std::string> args;
    return args;
}

bool isFlag(std::string_view item) {
    // A negative number counts as a flag too: "-5" ends the value before it.
    return !item.empty() && item[0] == '-';
}

} // namespace

std::vector<std::string> BuildTimeConfig::flagsOf(const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (const std::string& item : items)
        if (isFlag(item)) out.push_back(item);
    return out;
}

std::string BuildTimeConfig::valueOf(const std::vector<std::string>& items, std::string_view flag,
                                     std::string_view defaultValue) {
    for (size_t i = 0; i < items.size(); ++i) {
        // The first match decides, even when its value is empty; later occurrences are not tried.
        // For "-name", "big", "red", "-x" the value of "-name" is "big red".
        if (items[i] != flag) continue;
        std::string value;
        for (size_t j = i + 1; j < items.size() && !isFlag(items[j]); ++j) {
            if (j > i + 1) value += ' ';
            value += items[j];
        }
        // Quotes go before the test for emptiness, so a value of two quotes alone gives the
        // default.
        std::erase(value, '"');
        return value.empty() ? std::string(defaultValue) : value;
    }
    return std::string(defaultValue);
}

std::vector<std::string> BuildTimeConfig::allFlags() const {
    return flagsOf(commandLineArgs);
}

std::string BuildTimeConfig::argStringForFlag(std::string_view flag, std::string_view defaultValue) const {
    return valueOf(commandLineArgs, flag, defaultValue);
}

int BuildTimeConfig::argIntForFlag(std::string_view flag, int defaultValue) const {
    return MathfExtensions::parseInt(argStringForFlag(flag), defaultValue);
}

float BuildTimeConfig::argFloatForFlag(std::string_view flag, float defaultValue) const {
    return MathfExtensions::parseFloat(argStringForFlag(flag), defaultValue);
}

bool BuildTimeConfig::argBoolForFlag(std::string_view flag, bool defaultValue) const {
    std::string value = argStringForFlag(flag);
    if (value.empty()) return defaultValue;
    // Other words, "true" and "1" included, read as false even when the default is true.
    return asciiLowercase(value) == "yes";
}

std::string BuildTimeConfig::runTimeArgForFlag(std::string_view flag, std::string_view defaultValue) {
    return valueOf(processArgs(), flag, defaultValue);
}

void BuildTimeConfig::setProcessArguments(std::vector<std::string> arguments) {
    // Replaces the contents of the one static list, so a reference from processArguments stays
    // valid and shows the new items.
    processArgs() = std::move(arguments);
}

const std::vector<std::string>& BuildTimeConfig::processArguments() {
    return processArgs();
}
