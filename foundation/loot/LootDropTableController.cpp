/*
 * Holds plain and chunked loot tables in two separate maps and forwards drop, bag and list
 * requests to the LootDropTable it finds there. Rows come in through the script handlers or
 * directly through the add methods, which check names and weight before a table is created. Plain
 * requests go through tableNamed(), chunked ones through chunkedTableWithNameAndValue(), which
 * also picks the table by threshold. Because the two maps are independent, one name can exist in
 * both, and clearing the plain table leaves the chunked one alone.
 */
#include "foundation/loot/LootDropTableController.h"

#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/script/Command.h"
#include "foundation/script/CommandDispatch.h"

namespace {

void noTable(std::string_view what, std::string_view name) {
    TDebug::LogError("syntax error. no table entries for " + std::string(what) + ": " + std::string(name));
}

// An entry needs both names; the first one missing is logged.
bool namesGiven(std::string_view tableName, std::string_view lootKey) {
    if (tableName.empty()) {
        TDebug::LogError("the tableName is NULL");
        return false;
    }
    if (lootKey.empty()) {
        TDebug::LogError("the lootKey is NULL");
        return false;
    }
    return true;
}

} // namespace

LootDropTableController& LootDropTableController::instance() {
    static LootDropTableController registry;
    return registry;
}

// Clearing comes first, so a repeated call starts from empty registries, and table or list
// pointers handed out earlier no longer point to anything. The handlers capture nothing and fetch
// the registry when they run.
void LootDropTableController::registerConfigsMethods() {
    allTables.clear();
    chunkedTables.clear();
    CommandDispatch::shared().registerFunction("lootEntry", [](Command& c) { instance().lootEntry(c); });
    CommandDispatch::shared().registerFunction("chunkedLootEntry",
                                               [](Command& c) { instance().chunkedLootEntry(c); });
}

// Lower-casing here must match what the add methods do, so that "Boss" and "boss" reach the same
// table. The pointer survives the adding of other tables, because map nodes do not move, but not
// the clearing of this one. An unknown name is not logged here; that is left to the caller.
LootDropTable* LootDropTableController::tableNamed(std::string_view tableName) {
    auto it = allTables.find(asciiLowercase(tableName));
    return it == allTables.end() ? nullptr : &it->second;
}

void LootDropTableController::addLootEntry(std::string_view tableName, std::string_view lootKey, int points) {
    if (!namesGiven(tableName, lootKey)) return;
    // A missing number is only logged at this point; kMissingInt is -99999, so the check for low
    // points then rejects the row.
    if (points == Command::kMissingInt) TDebug::LogError("the points are in error");
    if (points <= 0) {
        TDebug::LogPurple("Low Loot Entry: " + std::string(tableName) + " : " + std::string(lootKey) + " : " +
                          std::to_string(points));
        return;
    }
    // The subscript creates the table on its first accepted row, so a rejected row never leaves an
    // empty table behind.
    allTables[asciiLowercase(tableName)].addEntry(lootKey, points);
}

void LootDropTableController::addChunkedLootEntry(std::string_view tableName, int chunkValue,
                                                  std::string_view lootKey, int weight) {
    if (!namesGiven(tableName, lootKey)) return;
    if (chunkValue == Command::kMissingInt) TDebug::LogError("the chunkValue is in error");
    if (weight == Command::kMissingInt) TDebug::LogError("the points is in error");
    // The weight must be at least 1, while the chunk value may be zero or negative, being only a
    // threshold to compare with. Returning before the map is touched means a registered chunked
    // table has at least one threshold.
    if (weight <= 0) {
        TDebug::LogPurple("Low Loot Entry: " + std::string(tableName) + " : " + std::string(lootKey) + " : " +
                          std::to_string(chunkValue) + " : " + std::to_string(weight));
        return;
    }
    chunkedTables[asciiLowercase(tableName)].addEntry(lootKey, weight, chunkValue);
}

// Destroys the table together with its bag state; a later addLootEntry() with the same name starts
// a new one. An unknown name is ignored without a log line.
void LootDropTableController::clearLootTable(std::string_view tableName) {
    auto it = allTables.find(asciiLowercase(tableName));
    if (it != allTables.end()) allTables.erase(it);
}

std::string LootDropTableController::dropLoot(std::string_view tableName) {
    if (LootDropTable* table = tableNamed(tableName)) return table->dropLoot(true);
    noTable("table", tableName);
    // The text "none" stands for a failed lookup, so a caller has to compare with it before
    // treating the result as a loot key.
    return "none";
}

std::string LootDropTableController::dropLootFromBag(std::string_view tableName) {
    if (LootDropTable* table = tableNamed(tableName)) return table->dropLootFromBag();
    noTable("loot bag", tableName);
    return "none";
}

void LootDropTableController::removeEntriesFromLootBag(std::string_view tableName,
                                                       const std::vector<std::string>& keys) {
    if (LootDropTable* table = tableNamed(tableName))
        table->removeEntriesFromBag(keys);
    else
        noTable("loot bag", tableName);
}

bool LootDropTableController::lootBagIsEmpty(std::string_view tableName) {
    if (LootDropTable* table = tableNamed(tableName)) return table->bagIsEmpty();
    noTable("loot bag", tableName);
    // Answering true for an unknown name lets a loop that draws until the bag is empty come to an
    // end.
    return true;
}

void LootDropTableController::resetBag(std::string_view tableName) {
    if (LootDropTable* table = tableNamed(tableName))
        table->resetBag();
    else
        noTable("bag", tableName);
}

// The result points into the table itself, so it must not be kept across clearLootTable() or
// registerConfigsMethods().
const std::vector<std::string>* LootDropTableController::allLootInTable(std::string_view tableName) {
    if (LootDropTable* table = tableNamed(tableName)) return &table->allEntries();
    noTable("table", tableName);
    return nullptr;
}

// Returns a list by value, and nullopt for an unknown name, which keeps that case apart from a
// known table whose bag has run out.
std::optional<std::vector<std::string>>
LootDropTableController::remainingLootInBag(std::string_view tableName) {
    if (LootDropTable* table = tableNamed(tableName)) return table->remainingBagEntries();
    noTable("table", tableName);
    return std::nullopt;
}

// Finds the holder by name first and then lets it choose the threshold. Both ways to fail are
// logged here, so callers such as resetChunkedBag() can simply do nothing on nullptr.
LootDropTable* LootDropTableController::chunkedTableWithNameAndValue(std::string_view tableName,
                                                                     int chunkValue) {
    auto it = chunkedTables.find(asciiLowercase(tableName));
    if (it == chunkedTables.end()) {
        noTable("chunked table", tableName);
        return nullptr;
    }
    LootDropTable* table = it->second.tableForValue(chunkValue);
    if (table == nullptr)
        TDebug::LogError("syntax error. chunked table: " + std::string(tableName) + " has no entries.");
    return table;
}

std::string LootDropTableController::dropChunkedLoot(std::string_view tableName, int chunkValue) {
    if (LootDropTable* table = chunkedTableWithNameAndValue(tableName, chunkValue))
        return table->dropLoot(true);
    TDebug::LogError("There is no chunked table for " + std::string(tableName));
    return "none";
}

std::string LootDropTableController::dropChunkedLootFromBag(std::string_view tableName, int chunkValue) {
    if (LootDropTable* table = chunkedTableWithNameAndValue(tableName, chunkValue))
        return table->dropLootFromBag();
    TDebug::LogError("There is no chunked table for " + std::string(tableName));
    return "none";
}

// Resets only the bag of the table that chunkValue selects; bags under the other thresholds keep
// their state.
void LootDropTableController::resetChunkedBag(std::string_view tableName, int chunkValue) {
    if (LootDropTable* table = chunkedTableWithNameAndValue(tableName, chunkValue)) table->resetBag();
}

const std::vector<std::string>* LootDropTableController::allLootInChunkedTable(std::string_view tableName,
                                                                               int chunkValue) {
    if (LootDropTable* table = chunkedTableWithNameAndValue(tableName, chunkValue))
        return &table->allEntries();
    return nullptr;
}

void LootDropTableController::lootEntry(Command& command) {
    // The count includes the command name as token 0, so three arguments make four tokens.
    if (command.argCount() < 4) {
        command.setError("syntax error. lootEntry <tableName> <lootKey> <chancePoints>");
        return;
    }
    // A points token that is not a number reads as 0, which addLootEntry() then drops as a low
    // entry.
    addLootEntry(command.stringForArg(1), command.stringForArg(2), command.intForArg(3));
}

void LootDropTableController::chunkedLootEntry(Command& command) {
    if (command.argCount() < 5) {
        command.setError("syntax error. chunkedLootEntry <tableName> <chunk> <lootKey> <chancePoints>");
        return;
    }
    // The chunk comes before the loot key, both in the script line and in the call.
    addChunkedLootEntry(command.stringForArg(1), command.intForArg(2), command.stringForArg(3),
                        command.intForArg(4));
}

void LootDropTableController::lootDrop(Command& command) {
    if (command.argCount() < 3) {
        command.setError("syntax error. lootDrop <tableName> <variableName>");
        return;
    }
    // An unknown table still writes the variable, with the value "none". The value is passed first
    // and the key second.
    std::string result = dropLoot(command.stringForArg(1));
    EnvironmentController::addEnvironmentValueForKey(result, command.stringForArg(2));
}
