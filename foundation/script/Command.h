#pragma once
// One line of the configuration language: a command name and its arguments separated by TABs
// ("setconfig", TAB, key, TAB, value), with typed access to the arguments.
//
// Splitting drops empty pieces (several TABs count as one) and trims nothing else. Every token is
// lower-cased by default; a handler that needs the line's own case calls recapitalize().
//
// Reading past the last token is safe everywhere and gives the neutral value: none, -99999 for an
// integer, 0 for a float, false for a bool, an empty text or list.

#include <string>
#include <string_view>
#include <vector>

class Command {
public:
    // The integer argument a handler reads when the line has no token there.
    static constexpr int kMissingInt = -99999;

    Command() = default;
    explicit Command(std::string_view raw) { setCommand(raw); }

    void setCommand(std::string_view raw);
    static std::vector<std::string> lexLineTSV(std::string_view command, bool lowercaseEverything);
    // The same into an existing list, reusing its storage.
    static void lexLineTSV(std::string_view command, bool lowercaseEverything, std::vector<std::string>& out);

    void recapitalize();
    void reToLower();

    // Token 0, or "NOP" for a line without tokens.
    std::string commandName() const;
    // success = false; error = errorString + " :: " + the line.
    void setError(std::string_view errorString);
    const std::string& ToString() const { return rawCommand; }

    int argCount() const { return static_cast<int>(argList.size()); }
    // The token at that position, or nullptr.
    const std::string* item(int key) const;
    // The token at that position, or the empty text.
    std::string_view stringForArg(int argIndex) const;
    bool boolForArg(int argIndex) const;
    float floatForArg(int argIndex) const;
    // kMissingInt past the end; 0 for a token that does not read as an integer.
    int intForArg(int argIndex) const;

    // The token after the first token equal to flag; nullptr when flag is absent or last.
    const std::string* argForFlag(std::string_view flag) const;
    static int indexForArg(std::string_view arg, const std::vector<std::string>& theList);

    // Tokens from startIndex on, each trimmed; empty when there are none.
    std::vector<std::string> slicedArgList(int startIndex) const;
    // The sliced tokens joined with TAB; the empty text when there are none.
    std::string subCommand(int startIndex) const;
    std::string joinedArgs(int startIndex) const;
    static std::string joinArgs(const std::vector<std::string>& args);

    // Replaces every "${name}" with replacementFor(name) and trims the result.
    static std::string lexToken(std::string_view theToken);
    // "br" is a line feed; otherwise the configuration value of the name, or
    // "cannot find value for " + name.
    static std::string replacementFor(std::string_view token);

    std::string rawCommand;
    std::vector<std::string> argList;
    bool success = true;
    std::string error;
};
