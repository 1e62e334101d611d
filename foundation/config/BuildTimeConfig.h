#pragma once
// The build's own flags, read like a command line: an item beginning with "-" names a flag and the
// items after it, up to the next item beginning with "-", are its value ("-marketplaceForLinking",
// "google"). The list is scene data of the build; the process's own arguments are read the same
// way (main() hands them over with setProcessArguments).

#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

class BuildTimeConfig : public engine::Component {
public:
    // Scene data.
    std::vector<std::string> commandLineArgs;

    // Every item beginning with "-", in order, with its "-".
    std::vector<std::string> allFlags() const;
    // The first occurrence's value items joined by one blank, double quotes removed; the default
    // when the flag is absent or has no value. The comparison is exact.
    std::string argStringForFlag(std::string_view flag, std::string_view defaultValue = "") const;
    int argIntForFlag(std::string_view flag, int defaultValue) const;
    float argFloatForFlag(std::string_view flag, float defaultValue) const;
    // The default for an empty value; else true exactly when the lower-cased value is "yes".
    bool argBoolForFlag(std::string_view flag, bool defaultValue) const;

    // The same over the process's arguments (item 0: the program).
    static std::string runTimeArgForFlag(std::string_view flag, std::string_view defaultValue = "");
    static void setProcessArguments(std::vector<std::string> arguments);
    static const std::vector<std::string>& processArguments();

    static std::vector<std::string> flagsOf(const std::vector<std::string>& items);
    static std::string valueOf(const std::vector<std::string>& items, std::string_view flag,
                               std::string_view defaultValue);
};
