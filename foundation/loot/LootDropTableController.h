#pragma once
// The registry of loot tables and chunked loot tables by name (names lower-cased), filled at boot
// by the script commands "lootEntry" and "chunkedLootEntry" and by code. Unknown names are
// logged and answered with "none", true or none.
//
// One registry per process, created on first use. Main thread only.

#include "foundation/loot/LootDropTable.h"
#include "foundation/loot/LootDropTableChunkHolder.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Command;

class LootDropTableController {
public:
    static LootDropTableController& instance();

    // Empties both registries, then registers the two script commands.
    void registerConfigsMethods();

    // An empty name or key counts as missing and adds nothing.
    void addLootEntry(std::string_view tableName, std::string_view lootKey, int points);
    void addChunkedLootEntry(std::string_view tableName, int chunkValue, std::string_view lootKey,
                             int weight);
    void clearLootTable(std::string_view tableName);

    std::string dropLoot(std::string_view tableName);
    std::string dropLootFromBag(std::string_view tableName);
    void removeEntriesFromLootBag(std::string_view tableName, const std::vector<std::string>& keys);
    bool lootBagIsEmpty(std::string_view tableName);
    void resetBag(std::string_view tableName);
    // The table's own key list; none for an unknown name.
    const std::vector<std::string>* allLootInTable(std::string_view tableName);
    std::optional<std::vector<std::string>> remainingLootInBag(std::string_view tableName);

    LootDropTable* chunkedTableWithNameAndValue(std::string_view tableName, int chunkValue);
    std::string dropChunkedLoot(std::string_view tableName, int chunkValue);
    std::string dropChunkedLootFromBag(std::string_view tableName, int chunkValue);
    void resetChunkedBag(std::string_view tableName, int chunkValue);
    const std::vector<std::string>* allLootInChunkedTable(std::string_view tableName, int chunkValue);

    // Script handlers.
    void lootEntry(Command& command);
    void chunkedLootEntry(Command& command);
    // "lootDrop" tableName variableName: stores a draw as a configuration value. Not registered.
    void lootDrop(Command& command);

    LootDropTable* tableNamed(std::string_view tableName);

private:
    LootDropTableController() = default;

    std::map<std::string, LootDropTable, std::less<>> allTables;
    std::map<std::string, LootDropTableChunkHolder, std::less<>> chunkedTables;
};
