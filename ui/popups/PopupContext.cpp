/*
 * Reads typed values out of a popup's context, answering a wrong type or an absent key with none
 * instead of throwing.
 */
#include "ui/popups/PopupContext.h"

namespace popupcontext {

const PopupContext* dictionary(const std::any& context) {
    // The result points into the given std::any, so it is valid only while that object lives
    // unchanged.
    return std::any_cast<PopupContext>(&context);
}

std::optional<std::string> text(const PopupContext& context, std::string_view key) {
    auto it = context.find(key);
    if (it == context.end()) return std::nullopt;
    if (const auto* s = std::any_cast<std::string>(&it->second)) return *s;
    if (const auto* v = std::any_cast<std::string_view>(&it->second)) return std::string(*v);
    // A stored null pointer counts as no text, since a std::string must not be built from one.
    if (const auto* c = std::any_cast<const char*>(&it->second); c && *c) return std::string(*c);
    return std::nullopt;
}

PopupAction action(const PopupContext& context, std::string_view key) {
    auto it = context.find(key);
    if (it == context.end()) return nullptr;
    // The stored type must match exactly: a bare lambda put in the context is not a PopupAction
    // and yields none.
    if (const auto* a = std::any_cast<PopupAction>(&it->second)) return *a;
    return nullptr;
}

} // namespace popupcontext
