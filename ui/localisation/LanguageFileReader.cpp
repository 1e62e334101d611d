/*
 * Streams the JSON through a SAX handler that tracks only its nesting depth and the latest
 * top-level key, and passes each top-level string to the caller's callback at once. Because of
 * this, texts may already have been delivered when a later syntax error turns the outcome to
 * NotJson, so a caller has to check the outcome before using what it collected.
 */
#include "ui/localisation/LanguageFileReader.h"

#include <nlohmann/json.hpp>

namespace {

// Keeps the top level's string members; anything nested is counted once, as one skipped member.
class TextsHandler : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TextsHandler(const std::function<void(std::string&&, std::string&&)>& text) : text_(text) {}

    LanguageFileResult result;

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return scalar(); }
    bool string(string_t& value) override {
        // Depth 0 means the value is the whole document, depth 1 a member of the top object. The
        // key can be moved out because key() sets it anew before the next member's value.
        if (depth_ == 0) return notAnObject();
        if (depth_ == 1) text_(std::move(key_), std::move(value));
        return true;
    }
    bool start_object(std::size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override {
        if (depth_ == 0) return notAnObject();
        return open();
    }
    bool end_array() override { return close(); }
    bool key(string_t& value) override {
        if (depth_ == 1) key_ = std::move(value);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        result.outcome = LanguageFileResult::Outcome::NotJson;
        result.error = e.what();
        return false;
    }

private:
    bool scalar() {
        if (depth_ == 0) return notAnObject();
        if (depth_ == 1) ++result.skippedMembers;
        return true;
    }
    // Counting happens before the depth rises, so {"a":"x","b":{"c":1}} delivers "a", counts "b"
    // once, and meets the 1 at depth 2, where scalar() ignores it.
    bool open() {
        if (depth_ == 1) ++result.skippedMembers;
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }
    // Returning false stops the parser, so the recorded outcome is not overwritten by later
    // events.
    bool notAnObject() {
        result.outcome = LanguageFileResult::Outcome::NotAnObject;
        return false;
    }

    // Only a reference is held, so the callback has to outlive the handler, as it does within
    // readLanguageFile.
    const std::function<void(std::string&&, std::string&&)>& text_;
    std::string key_;
    int depth_ = 0;
};

} // namespace

LanguageFileResult readLanguageFile(std::string_view json,
                                    const std::function<void(std::string&& key, std::string&& text)>& text) {
    TextsHandler handler(text);
    try {
        nlohmann::json::sax_parse(json.begin(), json.end(), &handler);
    } catch (const std::exception& e) {
        handler.result.outcome = LanguageFileResult::Outcome::NotJson;
        handler.result.error = e.what();
    }
    return handler.result;
}
