#pragma once
// Fills an offer tile's label with the text of a key, "<1>" replaced.

#include "engine/core/Handle.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace offerlabel {

void set(const engine::Handle<engine::Text>& label, std::string_view key,
         std::optional<std::string> replacement1 = std::nullopt);

} // namespace offerlabel
