#pragma once
// 32 on/off flags in one integer, kept under one player key (or living inside another record
// when made from a raw value). Flag i is bit i; an index outside 0 to 31 reads as not set and
// cannot be set.

#include <optional>
#include <string>
#include <vector>

class GameStateFlags {
public:
    // An unkeyed set holding rawValue; save() keeps nothing.
    explicit GameStateFlags(int rawValue);
    // A set read from the player key (0 when absent).
    explicit GameStateFlags(std::string key);

    void setup(int raw);
    static void loadMasks();
    bool flagIsSet(int indexNumber) const;
    bool operator[](int key) const { return key < 32 && flagIsSet(key); }
    // Sets or clears the flag, then saves.
    void setFlag(int indexNumber, bool stateValue);
    void save();
    // Every flag at once, then saves.
    void clear(int value);
    int intValue() const { return flagInt; }
    void removeFromState();

    const std::optional<std::string>& key() const { return stateKey; }
    static const std::vector<int>& masks() { return upgradeMasks; }

private:
    static inline std::vector<int> upgradeMasks;
    std::optional<std::string> stateKey;
    int flagInt = 0;
};
