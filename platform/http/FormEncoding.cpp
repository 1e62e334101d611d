/*
 * Writes name and value pairs as HTML form text and reads single values back out of a query.
 * formEncode and queryValue handle the "&" and "=" marks and leave the bytes of names and values
 * to formEscape and formUnescape. A query is split before it is decoded, so an escaped "&" inside
 * a value cannot end its field.
 */
#include "platform/http/FormEncoding.h"

namespace platform {
namespace {

// Gives -1 for a character that is no hex digit; formUnescape tests for that before it calculates
// with the result.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string formEscape(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so the shift below cannot give a negative index: byte 0xC3 picks digits 12 and
        // 3 and becomes "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out.push_back(ch);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        }
    }
    return out;
}

std::string formEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out.push_back('&');
        out += formEscape(name);
        out.push_back('=');
        out += formEscape(value);
    }
    return out;
}

std::string formUnescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            // Skips the two digits; the loop's own step passes the "%".
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::optional<std::string> queryValue(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const size_t end = query.find('&');
        const std::string_view field = query.substr(0, end);
        const size_t equals = field.find('=');
        const std::string_view key = field.substr(0, equals);
        // Decoding the key first lets "a%20b=1" answer to the name "a b".
        if (formUnescape(key) == name)
            return equals == std::string_view::npos ? std::string() : formUnescape(field.substr(equals + 1));
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return std::nullopt;
}

} // namespace platform
