// The A/B test groups of the analytics hub.

#include "services/analytics/AnalyticsController.h"

#include "engine/core/Random.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/downloads/DownloadHelper.h"
#include "foundation/log/TDebug.h"
#include "services/analytics/TestGroupList.h"
#include "services/bus/ServiceMessages.h"
#include "state/clock/TimeController.h"
#include "state/device/DeviceInfo.h"
#include "state/store/GameStateController.h"

#include <map>

using Group = AnalyticsController::Group;

namespace {

// UNDEFINED has to stay in front: drawFrom skips position 0, so a draw from this list gives A to
// F. The list also serves groupFromNumber, which is why 0 counts as a known number.
const std::vector<Group>& everyGroup() {
    static const std::vector<Group> all{Group::UNDEFINED, Group::A, Group::B, Group::C,
                                        Group::D,         Group::E, Group::F};
    return all;
}

// Gives each test its own key in the player state: the test "shop" is kept under "aabgshop".
// Changing the prefix would lose the groups already stored.
std::string storeKey(std::string_view testID) {
    return std::string(AnalyticsController::AB_GROUP_SAVE_STRING) + std::string(testID);
}

// Position 0 of a list is never drawn.
Group drawFrom(const std::vector<Group>& candidates) {
    // Needs at least two entries, since with one there is no valid index from 1 on. The size is
    // passed as the upper bound, which relies on range leaving that bound out: seven entries give
    // the indices 1 to 6.
    return candidates[static_cast<size_t>(engine::Random::range(1, static_cast<int>(candidates.size())))];
}

// The player state keeps no tabs or line breaks in a value; outside JSON's strings they are only
// spacing, and inside them they are not allowed, so spaces keep the document as it was.
std::string storable(std::string text) {
    // Swaps one character for one, so the text keeps its length.
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

bool contains(const std::vector<Group>& list, Group group) {
    for (Group g : list)
        if (g == group) return true;
    return false;
}

} // namespace

std::string_view AnalyticsController::groupName(Group group) {
    switch (group) {
    case Group::UNDEFINED:
        return "UNDEFINED";
    case Group::A:
        return "A";
    case Group::B:
        return "B";
    case Group::C:
        return "C";
    case Group::D:
        return "D";
    case Group::E:
        return "E";
    case Group::F:
        return "F";
    }
    // Reached only by a value cast from a number that matches no enumerator.
    return "UNDEFINED";
}

// 10 gives A and 15 gives nothing, but 0 gives UNDEFINED, so callers that need a real group must
// rule that out themselves.
std::optional<Group> AnalyticsController::groupFromNumber(int32_t number) {
    for (Group g : everyGroup())
        if (static_cast<int32_t>(g) == number) return g;
    return std::nullopt;
}

// Only draws and stores nothing; the callers keep the result. A test with no received list draws
// from A to F. As the first entry is skipped, a list of 10 and 20 gives B every time.
Group AnalyticsController::GenerateGroup(std::string_view testID) const {
    auto received = testGroupsAvaliable.find(std::string(testID));
    if (received == testGroupsAvaliable.end()) return drawFrom(everyGroup());
    // A list of one entry (or none) has nothing to draw from beyond its skipped first place.
    if (received->second.size() < 2) {
        TDebug::LogWarning("[AnalyticsController] The groups of " + std::string(testID) +
                           " are too few to draw from; drawing from all of them");
        return drawFrom(everyGroup());
    }
    return drawFrom(received->second);
}

Group AnalyticsController::getGroupID(std::string_view testID) {
    // Returned without being cached or stored, so the player's own group comes back once the
    // forced one is cleared.
    if (DeviceInfo::isEditor() && forceEditorGroup != Group::UNDEFINED) return forceEditorGroup;
    const std::string id(testID);
    // The cache goes before the player state, so a stored value changed elsewhere is not noticed
    // while the test is cached.
    if (auto cached = abGroupCache.find(id); cached != abGroupCache.end()) return cached->second;
    const std::string key = storeKey(testID);
    std::optional<Group> group;
    if (GameStateController::playerKeyExists(key)) {
        const int stored = GameStateController::playerIntForKey(key, 0);
        group = groupFromNumber(stored);
        // A stored 0 or 15 is dropped here and replaced by a fresh draw, which the lines below
        // write over it.
        if (!group || *group == Group::UNDEFINED) {
            TDebug::LogWarning("[AnalyticsController] The stored group " + std::to_string(stored) + " of " +
                               id + " names no group; drawing it again");
            group.reset();
        }
    }
    if (!group) group = GenerateGroup(testID);
    // Both places are filled before returning, so a drawn group stays the same for later calls and
    // later sessions.
    abGroupCache[id] = *group;
    GameStateController::setPlayerIntForKey(key, static_cast<int32_t>(*group));
    return *group;
}

// Draws at once instead of only forgetting the old group, and the draw may land on the same group
// again. Unlike getGroupID, it caches and stores a forced editor group.
void AnalyticsController::resetGroupID(std::string_view testID) {
    const Group group = DeviceInfo::isEditor() && forceEditorGroup != Group::UNDEFINED
                            ? forceEditorGroup
                            : GenerateGroup(testID);
    abGroupCache[std::string(testID)] = group;
    GameStateController::setPlayerIntForKey(storeKey(testID), static_cast<int32_t>(group));
}

// Works in two passes: the first checks the entries and plans a group for each test, returning at
// the first problem; the second writes the plan to the lists, the cache and the player state. Keep
// new failure exits in the first pass, or a refused document could leave some tests changed.
std::optional<std::string> AnalyticsController::updateGroupValues(std::string_view newTestGroupData) {
    TestGroupListRead read = TestGroupList::FromJSON(newTestGroupData);
    if (!read.error.empty()) return read.error;
    if (!read.list) return std::nullopt;
    const std::vector<TestGroupData>& entries = read.list->testGroupDataList;
    if (entries.size() > groupDocumentMaxTests)
        return "the document lists " + std::to_string(entries.size()) + " tests, more than the " +
               std::to_string(groupDocumentMaxTests) + " taken";
    for (const TestGroupData& entry : entries) {
        if (entry.testName.size() > groupDocumentMaxNameBytes)
            return "a test name of " + std::to_string(entry.testName.size()) + " bytes is longer than the " +
                   std::to_string(groupDocumentMaxNameBytes) + " taken";
        if (entry.groups.size() > groupDocumentMaxGroups)
            return "the test " + entry.testName + " lists " + std::to_string(entry.groups.size()) +
                   " groups, more than the " + std::to_string(groupDocumentMaxGroups) + " taken";
    }

    // Everything is worked out first and applied only when every entry can be, so a document
    // that fails midway leaves no test changed.
    struct Planned {
        std::vector<Group> groups;
        Group group;
        bool drawn; // a draw that must be stored
    };
    std::map<std::string, Planned> planned;
    // Tests in order of first appearance, since the map sorts by name. A test listed twice is
    // applied once, with the list of its last entry.
    std::vector<std::string> order;
    for (const TestGroupData& entry : read.list->testGroupDataList) {
        Planned next;
        for (int32_t number : entry.groups) {
            // One unknown number refuses the whole document. 0 is accepted, as it stands for
            // UNDEFINED, and can fill the first place that is never drawn.
            std::optional<Group> group = groupFromNumber(number);
            if (!group)
                return "the groups of " + entry.testName + " hold " + std::to_string(number) + ", no group";
            next.groups.push_back(*group);
        }
        // The player's group before this entry: as planned by an earlier entry, as held, or a
        // first draw from the list held so far.
        if (auto earlier = planned.find(entry.testName); earlier != planned.end()) {
            // Carries the drawn mark along with the group: if the earlier entry made a draw, it
            // must still be stored although this entry may keep it.
            next.group = earlier->second.group;
            next.drawn = earlier->second.drawn;
        } else if (DeviceInfo::isEditor() && forceEditorGroup != Group::UNDEFINED) {
            next.group = forceEditorGroup;
            next.drawn = false;
        } else if (auto cached = abGroupCache.find(entry.testName); cached != abGroupCache.end()) {
            next.group = cached->second;
            next.drawn = false;
        } else {
            std::optional<Group> stored;
            if (GameStateController::playerKeyExists(storeKey(entry.testName)))
                stored = groupFromNumber(GameStateController::playerIntForKey(storeKey(entry.testName), 0));
            next.drawn = !stored || *stored == Group::UNDEFINED;
            // The new list is not applied yet, so this draw uses the old list or all groups; the
            // check below corrects a group the new list lacks.
            next.group = next.drawn ? GenerateGroup(entry.testName) : *stored;
        }
        // The whole list counts here, the first entry included. A player in A stays there under
        // the list 10, 20, though A could not be drawn from it; under 0, 20, 30 the player is
        // drawn again into B or C.
        if (!contains(next.groups, next.group)) {
            if (next.groups.size() < 2)
                return "the test " + entry.testName + " lists fewer than two groups, so none can be drawn";
            // A forced editor group wins even when the list does not hold it.
            next.group = DeviceInfo::isEditor() && forceEditorGroup != Group::UNDEFINED
                             ? forceEditorGroup
                             : drawFrom(next.groups);
            next.drawn = true;
        }
        // Must come before the assignment below, after which the test would always be found and
        // never join the order.
        if (planned.find(entry.testName) == planned.end()) order.push_back(entry.testName);
        planned[entry.testName] = std::move(next);
    }

    for (const std::string& test : order) {
        Planned& p = planned[test];
        testGroupsAvaliable[test] = p.groups;
        abGroupCache[test] = p.group;
        // Writes only a new draw or a group the player state lacks, such as a forced one; an
        // unchanged stored group is left alone.
        if (p.drawn || !GameStateController::playerKeyExists(storeKey(test)))
            GameStateController::setPlayerIntForKey(storeKey(test), static_cast<int32_t>(p.group));
        TDebug::Log("[GroupTest] " + test + ": group " + std::string(groupName(p.group)));
    }
    // Also set when the document came from the cache, not just after a download.
    hasCheckedOnline = true;
    // Posted after every test is applied, so a listener that asks for groups gets the new ones.
    NotificationServer::instance().postNotification(kTestGroupsDidUpdate);
    return std::nullopt;
}

// Defining a key again renames it and keeps its place, so the order in allTestValues does not
// shift.
void AnalyticsController::defineTest(std::string_view testKey, std::string_view publicName) {
    for (auto& [key, name] : definedTests)
        if (key == testKey) {
            name = std::string(publicName);
            return;
        }
    definedTests.emplace_back(std::string(testKey), std::string(publicName));
}

// Joins each public name directly to its group, as in "ShopB, IntroA". This is not a pure read:
// getGroupID draws and stores a group for a test that has none yet.
std::string AnalyticsController::allTestValues() {
    std::string text;
    for (const auto& [key, name] : definedTests) {
        if (!text.empty()) text += ", ";
        text += name + std::string(groupName(getGroupID(key)));
    }
    return text;
}

// Before the stored check time the cached document is applied; from then on a new one is
// downloaded, with the cached one as fallback if the download fails.
void AnalyticsController::checkForNewGroupConfig() {
    const std::string address = EnvironmentController::stringForKey("GroupConfigURL", "");
    if (address.empty()) return;
    const int cacheSeconds = EnvironmentController::intForKey("GroupConfigCacheTime");
    const DateTime now = TimeController::timeNow();
    // Asked only when stored: the store warns about every missing date it is asked for.
    const DateTime nextCheck =
        GameStateController::playerKeyExists(NEXT_GROUP_CHECK_SAVE_STRING)
            ? GameStateController::playerDateTimeForKey(NEXT_GROUP_CHECK_SAVE_STRING, now)
            : now;

    auto applyCached = [this] {
        const std::string cached =
            GameStateController::playerStringForKey(CACHED_TEST_GROUP_DATA_SAVE_STRING, "");
        if (std::optional<std::string> error = updateGroupValues(cached))
            TDebug::LogError("[AnalyticsController] The cached group config could not be applied: " + *error);
    };
    // With a cache time of 3600 and an answer at 12:00, a boot at 12:30 uses the cached document
    // and one at 13:00 downloads. With no stored date both times are equal, so the download runs.
    if (nextCheck > now) {
        applyCached();
        return;
    }
    TDebug::LogYellow("[AnalyticsController] Updating group config from " + address);
    DownloadHelper::download(
        this, address,
        [this, cacheSeconds](const std::string&, const platform::HttpResponse& response) {
            // An empty body changes no group and leaves the cached document as it is, but still
            // moves the next check forward.
            if (!response.body.empty()) {
                if (std::optional<std::string> error = updateGroupValues(response.body)) {
                    // Not cached, and the next boot asks again.
                    TDebug::LogError("[AnalyticsController] Could not parse the group config response: " +
                                     *error);
                    return;
                }
                // Saved only after it was applied without error, so a refused document does not
                // replace the last good one.
                GameStateController::setPlayerStringForKey(CACHED_TEST_GROUP_DATA_SAVE_STRING,
                                                           storable(response.body));
                TDebug::Log("[GroupTest] updated group values");
            }
            // Reads the clock again, so the waiting time counts from the answer and not from the
            // request.
            GameStateController::setPlayerDateTimeForKey(NEXT_GROUP_CHECK_SAVE_STRING,
                                                         TimeController::timeNow().addSeconds(cacheSeconds));
        },
        [applyCached](const std::string&, const std::string& message) {
            TDebug::LogError("[AnalyticsController] GroupConfigURL failed. Falling back to cached version. " +
                             message);
            // The check time is left as it was, so the next boot tries the download again.
            applyCached();
        },
        groupDocumentDownloadID, groupDocumentTimeout, groupDocumentMaxBytes);
}
