#pragma once
// The developers' Google REST client: holds an OAuth access token for a service account, fetches
// a new one with a signed assertion (the JWT bearer grant) when none is valid, and adds it to
// every request. The sheet reader and the store and achievement calls below are built on it.
// The game never calls it; the tools (snorvy-tools) and the installed sheet reader do.
//
// Every public call answers its callback exactly once, with the reply text and whether it is a
// success: also when the token request fails, when a file to upload cannot be read, and when a
// sheet tab fails (then the whole read fails, so an incomplete configuration never passes for a
// complete one). Only a controller destroyed while a reply is out leaves a call unanswered.
//
// Nothing the client logs holds the key, its password, the signed assertion or a token.

#include "devtools/google/GoogleAPIRequest.h"
#include "devtools/google/GoogleAPISettings.h"
#include "devtools/google/GoogleAuthToken.h"
#include "engine/core/Component.h"
#include "foundation/sheets/GoogleDocUri.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GoogleAPIController : public engine::Component {
public:
    using HttpMethod = platform::HttpMethod;
    using TextCallback = std::function<void(const std::string& text, bool success)>;
    using ReadyCall = std::function<void()>;
    using FailureCall = std::function<void(const std::string& reason)>;

    // Path templates under googleGenericAPIHost; {0}, {1}, ... are the calls' arguments.
    static constexpr std::string_view authURI = "oauth2/v4/token";
    static constexpr std::string_view sheetsURI = "v4/spreadsheets/";
    static constexpr std::string_view sheetsCommandAllValues = "/values/";
    static constexpr std::string_view gpEditInsert = "androidpublisher/v2/applications/{0}/edits";
    static constexpr std::string_view gpEditCommit = "androidpublisher/v2/applications/{0}/edits/{1}:commit";
    static constexpr std::string_view gpListingUpdate =
        "androidpublisher/v2/applications/{0}/edits/{1}/listings/{2}";
    static constexpr std::string_view gpImageDeleteAll =
        "androidpublisher/v2/applications/{0}/edits/{1}/listings/{2}/{3}";
    static constexpr std::string_view gpImageUpload =
        "upload/androidpublisher/v2/applications/{0}/edits/{1}/listings/{2}/{3}?uploadType=media";
    static constexpr std::string_view gpAPKUpload =
        "upload/androidpublisher/v2/applications/{0}/edits/{1}/apks?uploadType=media";
    static constexpr std::string_view gpAPKListingUpdate =
        "androidpublisher/v2/applications/{0}/edits/{1}/apks/{2}/listings/{3}";
    static constexpr std::string_view gpTrackUpdate =
        "androidpublisher/v2/applications/{0}/edits/{1}/tracks/{2}";
    static constexpr std::string_view gpgsAchievementsList =
        "games/v1configuration/applications/{0}/achievements";
    static constexpr std::string_view gpgsAchievementsUpdate = "games/v1configuration/achievements/{0}";
    static constexpr std::string_view gpgsImageUpload =
        "upload/games/v1configuration/images/{0}/imageType/{1}?uploadType=media";

    // The settings of this run (class-wide); see GoogleAPISettings.
    static void configure(GoogleAPISettings settings);
    static const GoogleAPISettings& settings();
    // Seconds since 1970 UTC for the assertion's times; the system clock unless a test sets one.
    static void setUtcClock(std::function<int64_t()> clock);

    // The controller on the object "GoogleAPIController", else on "ConfigurationController",
    // else on a new hidden object that outlives scene loads. None only without an engine.
    static GoogleAPIController* Instance();

    std::optional<GoogleAuthToken> token;
    // On the running-time clock: after this the token is not used.
    double tokenExpiryTime = 0;

    bool ready() const;
    // Calls readyCall at once when ready, else after a token has arrived; failed when the token
    // request fails. Every call made while not ready asks for its own token.
    void whenReady(ReadyCall readyCall, FailureCall failed);
    // Adds the "Authorization" header and sends; without a valid token, sends once a new one
    // has arrived, or answers the request's callback with the failure.
    void makeRequest(GoogleAPIRequest request);
    void authenticate(std::shared_ptr<GoogleAPIRequest> followupRequest, ReadyCall doneCallback,
                      FailureCall failed);
    // Takes the token endpoint's reply as the token; the reason goes to `error` when it holds none
    // that can be used.
    void acceptToken(const std::string& reply, std::string& error);

    // The signed assertion (RS256 web token) of a claims object, members in their order; empty
    // when the key cannot sign (the reason is logged).
    static std::string createJWT(const nlohmann::ordered_json& data);
    // Base64url signature of `data` with the service-account key; empty on a cryptographic error.
    static std::string RsaSign(std::string_view data);
    // Base64url without padding, for the assertion's parts.
    static std::string encodeBase64(std::string_view bytes);
    // Standard base64, as the key's base64 setting is written; none for text that is not base64.
    static std::optional<std::string> decodeBase64(std::string_view text);

    // ---- Configuration sheets: tabs as text, each cell followed by a TAB, each row by a line
    // feed, tabs joined in the order asked for.
    static void requestSpreadsheet(const std::string& sheetID, const std::vector<std::string>& tabIDs,
                                   TextCallback callback);
    static void requestSpreadsheet(const std::vector<GoogleDocUri>& googleDocList, TextCallback callback);
    void requestSpreadsheetMapping(const std::string& sheetID, TextCallback callback);
    void requestSpreadsheet(const std::string& sheetID, const std::string& tabID, TextCallback callback);
    void requestSpreadsheetByName(const std::string& sheetID, const std::vector<std::string>& tabIDs,
                                  TextCallback callback);
    // One values reply as text; none, with the reason in `error`, when it cannot be flattened.
    static std::optional<std::string> sheetJsonToFlatFile(std::string_view inputSheetJson,
                                                          std::string& error);
    // The tabs to read, from a spreadsheet's metadata reply: numeric sheet ids replaced by their
    // titles; none, with the reason in `error`, when the reply is not a list of sheets.
    static std::optional<std::vector<std::string>>
    sheetTitles(const std::string& metadata, const std::vector<std::string>& tabIDs, std::string& error);

    // ---- Play store edits. A run: create an edit (its reply holds the edit id), change things
    // under that id, commit the edit.
    static void createGooglePlayEdit(const std::string& packageName, TextCallback callback);
    static void commitGooglePlayEdit(const std::string& packageName, const std::string& editId,
                                     TextCallback callback);
    static void updateGooglePlayListing(const std::string& packageName, const std::string& editId,
                                        const std::string& language, const std::string& listingData,
                                        TextCallback callback);
    static void deleteGooglePlayImages(const std::string& packageName, const std::string& editId,
                                       const std::string& language, const std::string& imageType,
                                       TextCallback callback);
    static void uploadGooglePlayImage(const std::string& packageName, const std::string& editId,
                                      const std::string& language, const std::string& imageType,
                                      const std::string& imagePath, TextCallback callback);
    static void uploadGooglePlayAPK(const std::string& packageName, const std::string& editId,
                                    const std::string& apkPath, TextCallback callback);
    static void updateGooglePlayAPKListing(const std::string& packageName, const std::string& editId,
                                           int32_t versionCode, const std::string& language,
                                           const std::string& listingData, TextCallback callback);
    static void updateGooglePlayTrack(const std::string& packageName, const std::string& editId,
                                      const std::string& track, const std::string& trackData,
                                      TextCallback callback);

    // ---- Games configuration: achievements and their icons.
    static void requestAllAchievements(const std::string& applicationID, TextCallback callback);
    static void updateAchievement(const std::string& achievementID, const std::string& achievementData,
                                  TextCallback callback);
    static void insertAchievement(const std::string& applicationID, const std::string& achievementData,
                                  TextCallback callback);
    static void uploadAchievementIcon(const std::string& achievementId, const std::string& imagePath,
                                      TextCallback callback);

    // A template with its placeholders replaced by the arguments, each percent-encoded so that an
    // argument stays one path segment.
    static std::string fillTemplate(std::string_view pathTemplate, const std::vector<std::string>& arguments);

    static constexpr int kTokenMarginSeconds = 300;

private:
    // The shared shape of the store and achievement calls: when ready, one authorised request
    // whose text (success or not) reaches the callback. `body` gives the bytes to send, or none
    // when they cannot be had (the reason then goes to `error`).
    using BodySource = std::function<std::optional<std::string>(std::string& error)>;
    struct ApiCall {
        HttpMethod method;
        std::string url;
        std::string contentType; // empty: no header
        BodySource body;         // none: no body
    };
    static BodySource textBody(std::string body);
    // The file's bytes, read when the request is built (a tool may write the file meanwhile).
    static BodySource fileBody(std::string path);
    static void authorisedCall(ApiCall call, TextCallback callback);
};
