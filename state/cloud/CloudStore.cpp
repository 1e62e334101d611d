/*
 * Turns cloud text into a key/value map and back, refusing oversized or deeply nested text before
 * the JSON parser sees it.
 */
#include "state/cloud/CloudStore.h"

namespace CloudStoreJson {
namespace {

bool nestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // Brackets inside strings do not count: {"a":"[["} reaches depth 1. A backslash shields the
    // next character, so an escaped quote does not end the string.
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[') {
            if (++depth > limit) return false;
        } else if (c == '}' || c == ']')
            --depth;
    }
    return true;
}

} // namespace

std::optional<CloudStore> decodeObject(std::string_view text) {
    if (text.size() > kMaxPayloadBytes || !nestingWithin(text, kMaxDepth)) return std::nullopt;
    try {
        // With exceptions switched off, a syntax error gives a discarded value, tested next; the
        // catch covers other failures such as running out of memory.
        nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
        CloudStore store;
        for (auto& [key, value] : parsed.items())
            store[key] = std::move(value);
        return store;
    } catch (...) {
        return std::nullopt;
    }
}

std::string encodeObject(const CloudStore& store) {
    // Starting from an explicit object makes an empty store encode as {} and not as null.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : store)
        object[key] = value;
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string textOf(const nlohmann::json& value) {
    // A string comes back without quotes, so "5" and the number 5 both give the text 5.
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace CloudStoreJson
