#pragma once
// JSON arrays of plain records, through the records' nlohmann::json to_json/from_json.
// Main thread only: one shared text builder serves every ListToJson.

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace JsonHelper {

template <class T> struct Wrapper { std::vector<T> array; };

std::string& sharedBuilder();

template <class T> std::string ListToJson(const std::vector<T>& list) {
    std::string& sb = sharedBuilder();
    sb.clear();
    sb.push_back('[');
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) sb.push_back(',');
        sb += nlohmann::json(list[i]).dump();
    }
    sb.push_back(']');
    return sb;
}

// The records of a JSON array; an empty list (and a log line) for text that is not one.
template <class T> std::vector<T> FromJsonArray(std::string_view json) {
    try {
        nlohmann::json wrapped = nlohmann::json::parse("{\"array\":" + std::string(json) + "}");
        Wrapper<T> wrapper;
        wrapper.array = wrapped.at("array").template get<std::vector<T>>();
        return wrapper.array;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("[JsonHelper] FromJsonArray could not read the array: ") + e.what());
        return {};
    }
}

} // namespace JsonHelper
