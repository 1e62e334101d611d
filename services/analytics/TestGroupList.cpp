/*
 * Converts the A/B group document between JSON text and TestGroupList. FromJSON() parses without
 * exceptions, checks the outer shape and lets readEntry() check each entry. The result has three
 * outcomes: a list, an error text, or neither when the text holds no list.
 */
#include "services/analytics/TestGroupList.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

using nlohmann::json;

// One entry, or the reason it cannot be read.
std::string readEntry(const json& entry, TestGroupData& data) {
    // An empty return means success. After an error data may be partly filled, and FromJSON()
    // discards it.
    if (!entry.is_object()) return "an entry of testGroupDataList is not an object";
    if (auto name = entry.find("testName"); name != entry.end() && !name->is_null()) {
        if (!name->is_string()) return "a testName is not a string";
        data.testName = name->get<std::string>();
    }
    auto groups = entry.find("groups");
    if (groups == entry.end() || groups->is_null()) return {};
    if (!groups->is_array()) return "the groups of " + data.testName + " are not an array";
    for (const json& group : *groups) {
        // The type test comes first because get on a text would throw. 10.5 fails that test,
        // 2147483648 the range test.
        if (!group.is_number_integer() || group.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            group.get<int64_t>() > std::numeric_limits<int32_t>::max())
            return "the groups of " + data.testName + " hold something that is not a 32-bit integer";
        data.groups.push_back(static_cast<int32_t>(group.get<int64_t>()));
    }
    return {};
}

} // namespace

TestGroupListRead TestGroupList::FromJSON(std::string_view text) {
    TestGroupListRead read;
    // Blank text counts as no list; the parser would reject it as an error.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return read;
    // The last argument turns off exceptions, so malformed text comes back as a discarded value.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        read.error = "the text is not JSON";
        return read;
    }
    if (!document.is_object()) return read;
    auto entries = document.find("testGroupDataList");
    if (entries == document.end() || entries->is_null()) return read;
    if (!entries->is_array()) {
        read.error = "testGroupDataList is not an array";
        return read;
    }
    // Filled separately and moved into the result at the end, so one bad entry means no list at
    // all.
    TestGroupList list;
    for (const json& entry : *entries) {
        TestGroupData data;
        if (std::string error = readEntry(entry, data); !error.empty()) {
            read.error = error;
            return read;
        }
        list.testGroupDataList.push_back(std::move(data));
    }
    read.list = std::move(list);
    return read;
}

std::string TestGroupList::ToJSON(const TestGroupList& list) {
    json entries = json::array();
    // Each braced pair starts with a string, which makes nlohmann build an object here, not nested
    // arrays.
    for (const TestGroupData& data : list.testGroupDataList)
        entries.push_back({{"testName", data.testName}, {"groups", data.groups}});
    return json{{"testGroupDataList", entries}}.dump();
}
