/*
 * Encodes text for URLs and forms and reads it back. formEncode joins fields encoded by
 * percentEncode, and queryValue cuts the raw query at "&" and "=" before formDecode sees the
 * pieces, so an encoded separator stays part of its name or value.
 */
#include "platform/net/UrlEncoding.h"

#include <cctype>
#include <charconv>

namespace platform {

std::string percentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // char may be signed; without the cast a byte such as 0xE9 could shift to a negative index
        // into hex. As unsigned it gives hex[14] and hex[9], "%E9".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 15]);
        }
    }
    return out;
}

std::string formEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even a field with empty name and value has written "=", so out is empty only before the
        // first field.
        if (!out.empty()) out.push_back('&');
        out += percentEncode(name);
        out.push_back('=');
        out += percentEncode(value);
    }
    return out;
}

std::string formDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both characters are tested as hex digits before from_chars, which would accept the 4 of
        // "%4G" as a success. Such an escape is copied through from its "%" on.
        if (c == '+') {
            out.push_back(' ');
        } else if (unsigned byte = 0;
                   c == '%' && i + 2 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
                   std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16).ec == std::errc()) {
            out.push_back(static_cast<char>(byte));
            // Together with the loop's own step this passes the three characters of the escape:
            // "%41" gives one byte, 65.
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
        // The name is decoded before it is compared, so the caller passes it plain. Without "=",
        // substr takes the whole field as the name.
        if (formDecode(field.substr(0, equals)) == name)
            return equals == std::string_view::npos ? std::string() : formDecode(field.substr(equals + 1));
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return std::nullopt;
}

} // namespace platform
