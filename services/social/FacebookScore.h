#pragma once
// One row of the friends' scores: a player of the game (the player or a friend), the best wilds
// level that player's game posted, and the square profile picture once it has loaded.
//
// Pictures are cached as "<user id>_profile.jpg" in the documents folder for three to five days.
// The user id comes from the server and names a file, so only a user id of digits gets a picture;
// any other is refused with a log line and the row keeps its placeholder face.

#include "foundation/helpers/DateTime.h"
#include "platform/social/SocialNetwork.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Texture2D;
}

class FacebookScore : public std::enable_shared_from_this<FacebookScore> {
public:
    int scoreValue = 0;
    std::optional<std::string> userName;
    std::optional<std::string> userID;
    std::shared_ptr<engine::Texture2D> profileTexture;

    // A row of the reply's "data" list. Starts loading the row's picture at once.
    static std::shared_ptr<FacebookScore> fromRow(const nlohmann::json& row);

    bool isPlayer() const;
    // Only digits, at least one: safe in a file name and a Graph path.
    static bool isSafeUserID(std::string_view id);
    std::optional<std::string> textureLocation() const;

    void loadProfileTexture();
    // The cached picture when there is one (shown at once); true while it is fresh enough.
    bool loadCachedProfileTexture();
    void profileQueryResult(const platform::GraphResult& result);
    // Nothing in the game calls it: a picture by plain address, with a 7-second watchdog.
    void downloadProfileTexture(const std::string& endpoint);
    std::string dump() const;

    // The picture age, in days, beyond which it is fetched again: 3 to 5, drawn at each check.
    // Tests replace the draw.
    static inline std::function<int()> staleDaysDraw;
    // The cache file's last write; tests replace it to age a file.
    static std::optional<DateTime> lastWriteTime(const std::string& path);
};
