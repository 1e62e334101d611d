/*
 * Formats progress numbers and strips pieces out of ids, using functions that keep no state and
 * return new strings.
 */
#include "gameplay/avatar/AvatarText.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace avatartext {

std::string progressText(float progress) {
    if (!std::isfinite(progress)) return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(progress));
    std::string text = buffer;
    // %g may choose an exponent for tiny values; the record's reader wants plain decimals.
    if (text.find('e') != std::string::npos) {
        // For 0.00001 the first form is "1e-05"; this one gives "0.000010000", trimmed below to
        // "0.00001". Values too small for nine decimals end as "0".
        std::snprintf(buffer, sizeof buffer, "%.9f", static_cast<double>(progress));
        text = buffer;
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string withoutNumberSuffixes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // An underscore goes only together with digits after it: "a_12b" gives "ab", while "a_b"
        // stays whole.
        if (text[i] == '_' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            i += 1;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                ++i;
            continue;
        }
        out += text[i++];
    }
    return out;
}

std::string withoutAll(std::string_view text, std::string_view what) {
    std::string out(text);
    // An empty pattern matches at every position and erases nothing, so the loop below would never
    // end.
    if (what.empty()) return out;
    for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at))
        out.erase(at, what.size());
    return out;
}

} // namespace avatartext
