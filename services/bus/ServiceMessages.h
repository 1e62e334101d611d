#pragma once
// The bus messages of the platform services. Each name is declared once, here, with what it
// carries; the texts are fixed (configuration scripts post and observe them by name).

#include <string_view>

// Posted when the analytics test groups have been fetched or read from the cache; no payload.
inline constexpr std::string_view kTestGroupsDidUpdate = "TestGroupsDidUpdate";
// Posted when the friends' scores have arrived; carries std::vector<FriendScore>
// (services/leaderboards/LeaderboardPlatform.h): the rows, maybe none.
inline constexpr std::string_view kLeaderboardScoresDidLoadNotification =
    "LeaderboardScoresDidLoadNotification";
// Posted when the Facebook login, its player or its friends change; no payload.
inline constexpr std::string_view kFacebookLoginDetailsHaveChanged = "FacebookLoginDetailsHaveChanged";
// Posted when the native share sheet closes, whatever its outcome; no payload.
inline constexpr std::string_view kNativeShareDidComplete = "NativeShareDidComplete";
