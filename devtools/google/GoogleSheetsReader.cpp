// Tabs of configuration spreadsheets as plain text through the Sheets API: one line per row,
// each cell followed by a TAB.

#include "devtools/google/GoogleAPIController.h"
#include "engine/core/Log.h"
#include "platform/net/UrlEncoding.h"

#include <map>
#include <memory>

namespace {

// Answers gathered from several requests, joined in the order they were asked for (so the text
// is the same however the replies race), and handed on once the last one is in.
class Gathering {
public:
    Gathering(size_t expected, GoogleAPIController::TextCallback done)
        : parts_(expected), done_(std::move(done)) {}

    void arrive(size_t index, const std::string& text, bool success) {
        if (success) {
            parts_[index] = text;
        } else {
            failed_ = true;
            if (!text.empty()) failure_ += (failure_.empty() ? "" : "\n") + text;
        }
        if (++arrived_ < parts_.size()) return;
        if (failed_) {
            done_(failure_, false);
            return;
        }
        std::string joined;
        for (const std::string& part : parts_)
            joined += part;
        done_(joined, true);
    }

private:
    std::vector<std::string> parts_;
    size_t arrived_ = 0;
    bool failed_ = false;
    std::string failure_;
    GoogleAPIController::TextCallback done_;
};

std::string shareHint() {
    return "[GoogleAPIController] Error making request (Did you share the sheet with " +
           GoogleAPIController::settings().clientEmail + "): ";
}

// The tabs to read, numeric sheet ids replaced by their titles; none when the metadata reply is
// not a list of sheets.
std::optional<std::vector<std::string>>
resolveTitles(const std::string& metadata, const std::vector<std::string>& tabIDs, std::string& error) {
    const nlohmann::json reply = nlohmann::json::parse(metadata, nullptr, false);
    if (!reply.is_object() || !reply.contains("sheets") || !reply["sheets"].is_array()) {
        error = "the reply holds no list of sheets: " + metadata;
        return std::nullopt;
    }
    std::map<std::string, std::string> titles;
    for (const nlohmann::json& sheet : reply["sheets"]) {
        const nlohmann::json* properties =
            sheet.is_object() && sheet.contains("properties") ? &sheet["properties"] : nullptr;
        if (properties == nullptr || !properties->is_object() || !properties->contains("sheetId") ||
            !(*properties)["sheetId"].is_number_integer() || !properties->contains("title") ||
            !(*properties)["title"].is_string()) {
            error = "a sheet of the list has no id and title: " + sheet.dump();
            return std::nullopt;
        }
        titles.emplace(std::to_string((*properties)["sheetId"].get<int64_t>()),
                       (*properties)["title"].get<std::string>());
    }
    std::vector<std::string> resolved;
    for (const std::string& tab : tabIDs) {
        const auto it = titles.find(tab);
        resolved.push_back(it != titles.end() ? it->second : tab);
    }
    return resolved;
}

} // namespace

std::optional<std::string> GoogleAPIController::sheetJsonToFlatFile(std::string_view inputSheetJson,
                                                                    std::string& error) {
    const nlohmann::json reply = nlohmann::json::parse(inputSheetJson, nullptr, false);
    if (!reply.is_object()) {
        error = "the reply is not a JSON object";
        return std::nullopt;
    }
    if (reply.contains("error")) {
        error = "the reply is an error: " + reply["error"].dump();
        return std::nullopt;
    }
    // The server leaves "values" out for a tab without cells.
    if (!reply.contains("values")) return std::string();
    const nlohmann::json& rows = reply["values"];
    if (!rows.is_array()) {
        error = "\"values\" is not a list of rows";
        return std::nullopt;
    }
    std::string text;
    for (const nlohmann::json& row : rows) {
        if (!row.is_array()) {
            error = "a row is not a list of cells: " + row.dump();
            return std::nullopt;
        }
        for (const nlohmann::json& cell : row) {
            if (cell.is_string())
                text += cell.get<std::string>();
            else if (!cell.is_null()) {
                error = "a cell is not text: " + cell.dump();
                return std::nullopt;
            }
            text.push_back('\t');
        }
        text.push_back('\n');
    }
    return text;
}

std::optional<std::vector<std::string>>
GoogleAPIController::sheetTitles(const std::string& metadata, const std::vector<std::string>& tabIDs,
                                 std::string& error) {
    return resolveTitles(metadata, tabIDs, error);
}

void GoogleAPIController::requestSpreadsheetMapping(const std::string& sheetID, TextCallback callback) {
    GoogleAPIRequest request(
        settings().googleSheetAPIHost + std::string(sheetsURI) + platform::percentEncode(sheetID),
        [callback](const std::string& data, bool success, const std::shared_ptr<GoogleAPIRequest>&) {
            if (callback) callback(data, success);
        });
    makeRequest(std::move(request));
}

void GoogleAPIController::requestSpreadsheet(const std::string& sheetID, const std::string& tabID,
                                             TextCallback callback) {
    GoogleAPIRequest request(
        settings().googleSheetAPIHost + std::string(sheetsURI) + platform::percentEncode(sheetID) +
            std::string(sheetsCommandAllValues) + platform::percentEncode(tabID) + "?majorDimension=ROWS",
        [callback](const std::string& data, bool success, const std::shared_ptr<GoogleAPIRequest>&) {
            if (callback) callback(data, success);
        });
    makeRequest(std::move(request));
}

void GoogleAPIController::requestSpreadsheetByName(const std::string& sheetID,
                                                   const std::vector<std::string>& tabIDs,
                                                   TextCallback callback) {
    if (tabIDs.empty()) {
        if (callback) callback("", true);
        return;
    }
    auto gathering =
        std::make_shared<Gathering>(tabIDs.size(), [callback](const std::string& text, bool success) {
            if (callback) callback(text, success);
        });
    for (size_t i = 0; i < tabIDs.size(); ++i) {
        const std::string title = tabIDs[i];
        requestSpreadsheet(
            sheetID, title, [gathering, i, title, sheetID](const std::string& data, bool success) {
                const std::string where = "the tab \"" + title + "\" of spreadsheet " + sheetID;
                if (!success) {
                    gathering->arrive(i, where + " failed: " + data, false);
                    return;
                }
                std::string error;
                std::optional<std::string> text = sheetJsonToFlatFile(data, error);
                if (!text) {
                    engine::Log::error("[GoogleAPIController] Error parsing sheet JSON:" + error);
                    gathering->arrive(i, where + " cannot be read: " + error, false);
                    return;
                }
                if (text->empty()) engine::Log::warning("[GoogleAPIController] " + where + " is empty");
                gathering->arrive(i, *text, true);
            });
    }
}

void GoogleAPIController::requestSpreadsheet(const std::string& sheetID,
                                             const std::vector<std::string>& tabIDs, TextCallback callback) {
    GoogleDocUri document;
    document.googleDocID = sheetID;
    document.sheetIds = tabIDs;
    requestSpreadsheet(std::vector<GoogleDocUri>{document}, std::move(callback));
}

void GoogleAPIController::requestSpreadsheet(const std::vector<GoogleDocUri>& googleDocList,
                                             TextCallback callback) {
    const auto answer = [callback](const std::string& text, bool success) {
        if (callback) callback(text, success);
    };
    GoogleAPIController* controller = Instance();
    if (controller == nullptr || settings().googleSheetAPIHost.empty()) {
        const std::string reason = controller == nullptr
                                       ? "no engine to host the client"
                                       : "no Sheets API base URL (SNORVY_GOOGLE_SHEETS_URL)";
        engine::Log::error(shareHint() + reason);
        answer(reason, false);
        return;
    }
    if (googleDocList.empty()) {
        answer("", true);
        return;
    }
    auto gathering = std::make_shared<Gathering>(googleDocList.size(), answer);
    controller->whenReady(
        [googleDocList, gathering] {
            for (size_t i = 0; i < googleDocList.size(); ++i) {
                const GoogleDocUri document = googleDocList[i];
                GoogleAPIController* ready = Instance();
                if (ready == nullptr) {
                    gathering->arrive(i, "the API controller is gone", false);
                    continue;
                }
                ready->requestSpreadsheetMapping(
                    document.googleDocID,
                    [document, gathering, i](const std::string& metadata, bool success) {
                        std::string error = metadata;
                        std::optional<std::vector<std::string>> titles;
                        if (success) titles = resolveTitles(metadata, document.sheetIds, error);
                        GoogleAPIController* owner = Instance();
                        if (!titles || owner == nullptr) {
                            if (owner == nullptr) error = "the API controller is gone";
                            engine::Log::error(shareHint() + error);
                            gathering->arrive(i, "spreadsheet " + document.googleDocID + ": " + error, false);
                            return;
                        }
                        owner->requestSpreadsheetByName(document.googleDocID, *titles,
                                                        [gathering, i](const std::string& text, bool ok) {
                                                            gathering->arrive(i, text, ok);
                                                        });
                    });
            }
        },
        [gathering, count = googleDocList.size()](const std::string& reason) {
            for (size_t i = 0; i < count; ++i)
                gathering->arrive(i, i == 0 ? reason : std::string(), false);
        });
}
