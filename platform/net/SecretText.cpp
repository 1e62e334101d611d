/*
 * Works on plain bytes: one function replaces a secret wherever it occurs, the other looks for
 * control characters.
 */
#include "platform/net/SecretText.h"

#include <algorithm>

namespace platform {

std::string withoutSecret(std::string text, std::string_view secret) {
    // An empty secret would match at every position.
    if (secret.empty()) return text;
    // The search resumes behind the mark just written, so a secret contained in the mark, such as
    // "token", isn't found again for ever.
    for (size_t at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + kScrubbedSecretMark.size()))
        text.replace(at, secret.size(), kScrubbedSecretMark);
    return text;
}

bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

} // namespace platform
