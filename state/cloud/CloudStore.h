#pragma once
// The cloud's key/value contents and their JSON object text. Cloud payloads come from outside the
// game: decoding never throws and refuses anything that is not a sane JSON object.

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

using CloudStore = std::map<std::string, nlohmann::json>;

namespace CloudStoreJson {

// Far beyond any real save text, small enough that a hostile payload cannot exhaust memory.
constexpr size_t kMaxPayloadBytes = 16 * 1024 * 1024;
// Nesting beyond this is no save of ours; refusing it keeps the parser's stack bounded.
constexpr int kMaxDepth = 64;

// The object's members; none for anything else (invalid JSON or UTF-8, another kind of value,
// too large or too deeply nested).
std::optional<CloudStore> decodeObject(std::string_view text);
// The JSON object text; text that is not UTF-8 is carried with replacement characters.
std::string encodeObject(const CloudStore& store);
// A value's text: a JSON text as it stands, anything else as its JSON text.
std::string textOf(const nlohmann::json& value);

} // namespace CloudStoreJson
