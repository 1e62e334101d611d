#pragma once
// The A/B group document: {"testGroupDataList": [{"testName": "...", "groups": [0, 10, 20]}]}.
// Missing fields read as empty; other keys are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TestGroupData {
    std::string testName;
    std::vector<int32_t> groups;
};

struct TestGroupListRead;

struct TestGroupList {
    std::vector<TestGroupData> testGroupDataList;

    static TestGroupListRead FromJSON(std::string_view text);
    static std::string ToJSON(const TestGroupList& list);
};

struct TestGroupListRead {
    // None when the text holds no list (an empty text, or no "testGroupDataList").
    std::optional<TestGroupList> list;
    // Why the text could not be read; empty when it could.
    std::string error;
};
