/*
 * Splits a TAB-separated line into tokens and gives typed access to them, with item() as the
 * single bounds check behind the typed getters. The raw line is kept unchanged, which lets
 * recapitalize() and reToLower() rebuild the token list in either case and lets setError() quote
 * it. Handlers report failure through success and error, which setCommand() resets for the next
 * line. The static lexToken() is separate from splitting and expands "${name}" placeholders in a
 * text the caller passes.
 */
#include "foundation/script/Command.h"

#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/helpers/StringExtensions.h"

void Command::setCommand(std::string_view raw) {
    rawCommand.assign(raw);
    success = true;
    error.clear();
    lexLineTSV(rawCommand, true, argList);
}

std::vector<std::string> Command::lexLineTSV(std::string_view command, bool lowercaseEverything) {
    std::vector<std::string> out;
    lexLineTSV(command, lowercaseEverything, out);
    return out;
}

// Overwrites the strings already in out and counts them, so command must not be a view into one of
// those strings. "a", TAB, TAB, "B" gives two tokens, "a" and "b" when lower-casing.
void Command::lexLineTSV(std::string_view command, bool lowercaseEverything, std::vector<std::string>& out) {
    size_t count = 0;
    size_t start = 0;
    while (start <= command.size()) {
        size_t tab = command.find('\t', start);
        size_t end = tab == std::string_view::npos ? command.size() : tab;
        if (end > start) {
            if (count < out.size())
                out[count].assign(command.substr(start, end - start));
            else
                out.emplace_back(command.substr(start, end - start));
            if (lowercaseEverything)
                for (char& c : out[count])
                    c = asciiLower(c);
            ++count;
        }
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    // Cuts off tokens left over from a longer earlier line.
    out.resize(count);
}

// Rebuilds the whole list, token 0 included, so views and pointers obtained from stringForArg(),
// item() or argForFlag() before the call must not be used afterwards.
void Command::recapitalize() {
    lexLineTSV(rawCommand, false, argList);
}
void Command::reToLower() {
    lexLineTSV(rawCommand, true, argList);
}

std::string Command::commandName() const {
    return argList.empty() ? std::string("NOP") : argList[0];
}

// Replaces any earlier error text, so the last call wins.
void Command::setError(std::string_view errorString) {
    success = false;
    error.assign(errorString);
    error += " :: ";
    error += rawCommand;
}

const std::string* Command::item(int key) const {
    if (key < 0 || key >= argCount()) return nullptr;
    return &argList[static_cast<size_t>(key)];
}

std::string_view Command::stringForArg(int argIndex) const {
    const std::string* token = item(argIndex);
    return token ? std::string_view(*token) : std::string_view();
}

// A missing token and one that does not parse both give false; use item() to tell them apart.
bool Command::boolForArg(int argIndex) const {
    const std::string* token = item(argIndex);
    return token ? MathfExtensions::parseBool(*token, false) : false;
}

float Command::floatForArg(int argIndex) const {
    const std::string* token = item(argIndex);
    return token ? MathfExtensions::parseFloat(*token, 0.0f) : 0.0f;
}

int Command::intForArg(int argIndex) const {
    const std::string* token = item(argIndex);
    // Only a missing token gives kMissingInt; an unreadable one gives 0, so a handler can tell the
    // two apart.
    return token ? MathfExtensions::parseInt(*token, 0) : kMissingInt;
}

const std::string* Command::argForFlag(std::string_view flag) const {
    // The comparison is exact, so a flag has to be passed in lower case while the tokens are
    // lower-cased. The search stops at the first match, even if it is the last token.
    for (size_t i = 0; i < argList.size(); ++i)
        if (argList[i] == flag) return i + 1 < argList.size() ? &argList[i + 1] : nullptr;
    return nullptr;
}

int Command::indexForArg(std::string_view arg, const std::vector<std::string>& theList) {
    for (size_t i = 0; i < theList.size(); ++i)
        if (theList[i] == arg) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> Command::slicedArgList(int startIndex) const {
    std::vector<std::string> out;
    if (startIndex < 0) startIndex = 0;
    // A token keeps its place in the result even if trimming leaves it empty.
    for (size_t i = static_cast<size_t>(startIndex); i < argList.size(); ++i)
        out.emplace_back(StringExtensions::Trimmed(argList[i]));
    return out;
}

std::string Command::subCommand(int startIndex) const {
    return joinArgs(slicedArgList(startIndex));
}

std::string Command::joinedArgs(int startIndex) const {
    return joinArgs(slicedArgList(startIndex));
}

std::string Command::joinArgs(const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += '\t';
        out += args[i];
    }
    return out;
}

std::string Command::lexToken(std::string_view theToken) {
    // Text without a placeholder returns early and is not trimmed, unlike text that goes through
    // replacement.
    if (theToken.find("${") == std::string_view::npos) return std::string(theToken);
    std::vector<std::string> names;
    bool collecting = false;
    std::string name;
    for (char c : theToken) {
        // Any opening brace starts a name, with or without "$". For "{x} ${br}" both x and br are
        // collected, but "{x}" stays as it is because the pattern searched for is "${x}".
        if (c == '{') {
            collecting = true;
            name.clear();
        } else if (c == '}') {
            if (collecting && !name.empty()) names.push_back(name);
            collecting = false;
            name.clear();
        } else if (collecting) {
            name.push_back(c);
        }
    }
    std::string result(theToken);
    // Names are handled in the order they appear, each in a full pass over the text, so a pass for
    // a later name also covers what earlier passes inserted.
    for (const std::string& n : names) {
        const std::string pattern = "${" + n + "}";
        const std::string replacement = replacementFor(n);
        size_t at = 0;
        while ((at = result.find(pattern, at)) != std::string::npos) {
            result.replace(at, pattern.size(), replacement);
            // Moving past the inserted text keeps a value that contains its own placeholder from
            // looping forever.
            at += replacement.size(); // a replacement is never scanned again
        }
    }
    return std::string(StringExtensions::Trimmed(result));
}

std::string Command::replacementFor(std::string_view token) {
    if (token == "br") return "\n";
    std::optional<std::string> value = EnvironmentController::stringForKey(token);
    // An unknown name yields readable text, not an error, so it shows up inside the expanded
    // result.
    return value ? *value : "cannot find value for " + std::string(token);
}
