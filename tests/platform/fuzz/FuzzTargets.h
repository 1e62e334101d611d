#pragma once
// Fuzz targets of the platform layer: what the game reads from outside through its platform
// services (the game-services file, the social network's replies, time servers' packets).

#include "tests/support/fuzz/FuzzTarget.h"

namespace fuzzing {

// The bytes as gameservices.json: loaded, and every service that reads it asked once.
void gameServicesFile(const uint8_t* data, size_t size);
// The bytes as the social network's log-in reply, with a 2xx status and with an error status.
void socialLoginReply(const uint8_t* data, size_t size);
// The bytes as a Graph reply (a JSON object or a picture), with a 2xx status and with an error status.
void graphReply(const uint8_t* data, size_t size);
// The bytes as a profile picture's reply (decoded like any Graph reply).
void pictureReply(const uint8_t* data, size_t size);
// The bytes as an NTP server's packet, for a request it answers and for one it doesn't.
void ntpReply(const uint8_t* data, size_t size);

const std::vector<Target>& platformTargets();

} // namespace fuzzing
