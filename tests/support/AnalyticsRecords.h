#pragma once
// What the game's analytics wrote on the desktop: one JSON record a line in the documents
// folder, read back in the order the events were logged.

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The parameters of every `event` logged so far.
inline std::vector<nlohmann::json> analyticsRecords(const std::string& documentsDir, std::string_view event) {
    std::vector<nlohmann::json> out;
    std::ifstream in(documentsDir + "/analytics-engine.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object() && record.value("event", "") == event) out.push_back(record["parameters"]);
    }
    return out;
}

} // namespace testsupport
