/*
 * Builds a score object from one JSON row of a score reply and finds its picture, first on disk,
 * then through the social network. A field that is missing or of the wrong type becomes an empty
 * optional or a 0, so a bad row still gives an object. The picture path runs from fromRow through
 * loadProfileTexture to the cache and, when the file is absent, unreadable or old, on to a Graph
 * request whose answer is shown and written back. Each new picture is announced through
 * FacebookWrapper::notifyUpdate, and callbacks hold the row weakly, so a reply for a dropped row
 * does nothing.
 */
#include "services/social/FacebookScore.h"

#include "engine/core/Random.h"
#include "engine/core/render/Texture.h"
#include "engine/core/render/Unicode.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/downloads/DownloadHelper.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"
#include "services/social/FacebookWrapper.h"
#include "state/clock/TimeController.h"

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// A score row shows a name on one short line; the server's text is cut to that before it gets
// anywhere near layout or the log.
constexpr size_t kNameMaxCodePoints = 40;
// A square profile picture; anything much larger is not one.
constexpr size_t kPictureMaxBytes = 2u << 20;

std::optional<std::string> cutName(std::optional<std::string> name) {
    // UTF-8 text never has more code points than bytes, so a name of 40 bytes or fewer needs no
    // scan. The cut falls on a code point boundary, which keeps a multi-byte letter whole, and the
    // inner test keeps resize from padding a name that is long in bytes only.
    if (name && name->size() > kNameMaxCodePoints) {
        const size_t end = engine::unicode::byteOffsetOf(*name, kNameMaxCodePoints);
        if (end < name->size()) name->resize(end);
    }
    return name;
}

std::optional<std::string> textOf(const nlohmann::json& object, const char* key) {
    // Absent, null and non-text fields all count as missing; an id posted as a number is therefore
    // no id. The type test must precede get, which throws on a mismatch.
    if (!object.is_object()) return std::nullopt;
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// A number as posted, or a number in a text; 0 when unreadable. Out-of-range numbers are held at
// the ends of the int range, so the plausibility check sees them for what they are.
int scoreOf(const nlohmann::json& row) {
    auto found = row.find("score");
    if (found == row.end()) return 0;
    if (found->is_number_integer()) {
        // An unsigned number above LLONG_MAX is capped before the cast; otherwise it would wrap to
        // a negative and end at INT_MIN instead of INT_MAX. A posted 3000000000 comes out as
        // 2147483647.
        const long long value =
            found->is_number_unsigned()
                ? static_cast<long long>(std::min<uint64_t>(found->get<uint64_t>(), LLONG_MAX))
                : found->get<long long>();
        return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    }
    if (found->is_number_float()) {
        const double value = found->get<double>();
        // NaN is the one value unequal to itself. It would pass through the clamp, and converting
        // it to int is undefined. Other fractions are truncated, so 12.9 gives 12.
        if (!(value == value)) return 0;
        return static_cast<int>(
            std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    }
    if (found->is_string()) return MathfExtensions::parseInt(found->get<std::string>(), 0);
    return 0;
}

std::optional<std::vector<uint8_t>> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

std::shared_ptr<FacebookScore> FacebookScore::fromRow(const nlohmann::json& row) {
    // The object must belong to a shared_ptr before the picture is loaded, since weak_from_this is
    // empty until then. The id must be set by that time too, because loading starts from it.
    auto score = std::make_shared<FacebookScore>();
    if (row.is_object()) {
        score->scoreValue = scoreOf(row);
        auto user = row.find("user");
        if (user != row.end()) {
            score->userID = textOf(*user, "id");
            score->userName = cutName(textOf(*user, "name"));
        }
    }
    score->loadProfileTexture();
    return score;
}

// Compares with the current token at each call, so the answer follows log-in and log-out. A row
// without an id, or no token, gives false.
bool FacebookScore::isPlayer() const {
    if (!userID) return false;
    const std::optional<platform::SocialAccessToken> token =
        FacebookWrapper::socialNetwork().currentAccessToken();
    return token && SystemHelper::stringsMatch(*userID, token->userId);
}

bool FacebookScore::isSafeUserID(std::string_view id) {
    // A slash or a dot fails the digit test, so an id cannot point textureLocation at another
    // folder. An empty id and one of 33 digits are refused as well.
    if (id.empty() || id.size() > 32) return false;
    for (const char c : id)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<std::string> FacebookScore::textureLocation() const {
    if (!userID || !isSafeUserID(*userID)) return std::nullopt;
    return SystemHelper::documentFilePath(*userID + "_profile.jpg");
}

std::optional<DateTime> FacebookScore::lastWriteTime(const std::string& path) {
    // With an error_code the call reports a vanished file instead of throwing. The file clock may
    // count from another epoch, so the time is moved to the system clock before it is read as Unix
    // milliseconds.
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    const auto utc = std::chrono::file_clock::to_sys(written);
    return DateTime::fromUnixMillis(
        std::chrono::duration_cast<std::chrono::milliseconds>(utc.time_since_epoch()).count());
}

void FacebookScore::loadProfileTexture() {
    if (!userID) return;
    if (!isSafeUserID(*userID)) {
        TDebug::LogWarning("[FacebookScore] A user id that is not all digits gets no picture");
        return;
    }
    // False covers a missing, an unreadable and a stale file. In the stale case the old picture is
    // already set and stays until a reply replaces it, or for good if the user is logged out or
    // the request fails.
    if (loadCachedProfileTexture()) return;
    if (!FacebookWrapper::isLoggedIn()) return;
    std::weak_ptr<FacebookScore> self = weak_from_this();
    FacebookWrapper::socialNetwork().graphRequest("/" + *userID + "/picture?type=square",
                                                  platform::GraphMethod::GET,
                                                  [self](const platform::GraphResult& result) {
                                                      if (auto row = self.lock())
                                                          row->profileQueryResult(result);
                                                  });
}

bool FacebookScore::loadCachedProfileTexture() {
    const std::optional<std::string> path = textureLocation();
    if (!path) return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) return false;
    std::optional<std::vector<uint8_t>> bytes = readBytes(*path);
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    // An unreadable file is left in place; a successful fetch overwrites it.
    if (!bytes || !texture->loadImage(*bytes)) {
        TDebug::LogWarning("[FacebookScore] The cached picture could not be read; fetching it again");
        return false;
    }
    profileTexture = std::move(texture);
    TDebug::Log("LOADED CACHED IMAGE!");
    FacebookWrapper::notifyUpdate();

    // The picture is already shown here; the age only decides whether a fetch follows. A file
    // written 388,800,000 ms ago is 4.5 days old: a draw of 3 or 4 fetches it again, a draw of 5
    // keeps it. An unknown write time counts as age 0, hence fresh.
    const std::optional<DateTime> written = lastWriteTime(*path);
    const double ageDays =
        written
            ? static_cast<double>(TimeController::timeNow().unixMillis - written->unixMillis) / 86'400'000.0
            : 0;
    const int staleAfter = staleDaysDraw ? staleDaysDraw() : engine::Random::range(3, 6);
    if (ageDays > staleAfter) {
        TDebug::Log("but it was old so I reloaded it");
        return false;
    }
    return true;
}

void FacebookScore::profileQueryResult(const platform::GraphResult& result) {
    // An error or an empty reply leaves the present picture and the cache file untouched.
    if (result.error) {
        TDebug::LogError("ERROR: " + *result.error);
        return;
    }
    if (!result.texture) {
        TDebug::LogError("ERROR: the picture reply held no picture");
        return;
    }
    profileTexture = std::make_shared<engine::Texture2D>(*result.texture);
    FacebookWrapper::notifyUpdate();
    // Rewriting the file also renews its last write time, from which loadCachedProfileTexture
    // counts the age.
    if (const std::optional<std::string> path = textureLocation())
        SystemHelper::writeBytesToFile(*path, profileTexture->encodeToJPG(), false);
}

// Unlike profileQueryResult, this writes no cache file. A body that does not decode leaves the
// present picture as it was.
void FacebookScore::downloadProfileTexture(const std::string& endpoint) {
    FacebookWrapper* host = FacebookWrapper::instanceIfPresent();
    if (host == nullptr || !userID) return;
    std::weak_ptr<FacebookScore> self = weak_from_this();
    DownloadHelper::download(
        host, endpoint,
        [self](const std::string&, const platform::HttpResponse& response) {
            auto row = self.lock();
            if (!row) return;
            auto texture = std::make_shared<engine::Texture2D>(1, 1);
            const auto* data = reinterpret_cast<const uint8_t*>(response.body.data());
            if (texture->loadImage(std::span<const uint8_t>(data, response.body.size()))) {
                row->profileTexture = std::move(texture);
                FacebookWrapper::notifyUpdate();
            }
        },
        [](const std::string&, const std::string& message) {
            TDebug::LogError("[FACEBOOK] downloadProfileTexturte failed. Oh well. " + message);
        },
        *userID, 7.0f, kPictureMaxBytes);
}

std::string FacebookScore::dump() const {
    return userID.value_or("") + " " + userName.value_or("") + " " + std::to_string(scoreValue);
}
