// snorvy-social-standin: a local social network for trying the friends screens on the desktop.
// It serves the Graph-like API the game's desktop social network speaks, with a few made-up
// friends, on 127.0.0.1 only:
//
//   snorvy-social-standin [--port 8765] [--friends friends.json]
//   snorvy "-social network url" http://127.0.0.1:8765
//
// friends.json, when given, is a list of {"name": "Ana", "score": 23}. The player logs in as
// "You" (user 1001) with every permission asked for; posted scores are kept while it runs.
// Nothing here talks to a real social network.

#include "engine/core/render/ImageCodec.h"
#include "engine/desktop/render/SdlImageCodec.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace {

// One row of the score table. The player is not held here but added when the scores are served.
struct Friend {
    std::string id;
    std::string name;
    int score = 0;
};

// Shared by the log-in answer and the player's score row, so a client can find its own row by id.
// Friends' ids start at 2002 and cannot clash with it.
constexpr const char* kPlayerId = "1001";

// A round face on a coloured square, its colours taken from the user id.
std::string faceFor(const std::string& id) {
    // Seeding from the id gives the same colours each time one id is drawn during a run.
    std::mt19937 colours(static_cast<unsigned>(std::hash<std::string>{}(id)));
    // Each channel is 90 plus 0 to 139, so it stays within 90 to 229 and fits a byte.
    const engine::Color32 back{static_cast<uint8_t>(90 + colours() % 140),
                               static_cast<uint8_t>(90 + colours() % 140),
                               static_cast<uint8_t>(90 + colours() % 140), 255};
    const engine::Color32 skin{255, 214, 170, 255};
    const engine::Color32 ink{43, 29, 58, 255};
    engine::PixelBuffer face(96, 96, back);
    // Later tests paint over earlier ones: the skin disc first, then the eyes and mouth in ink.
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const int dx = x - 48, dy = y - 44;
            if (dx * dx + dy * dy < 30 * 30) face.set(x, y, skin);
            // Each half of the picture measures from its own eye centre, (38, 40) or (58, 40), so
            // one test draws both dots.
            const int ex = (x < 48 ? x - 38 : x - 58), ey = y - 40;
            if (ex * ex + ey * ey < 16) face.set(x, y, ink);
            // The mouth is a ring around (48, 52), between radius 11 and 14, cut to rows 57 and up
            // by my > 4. What is left is an arc on the far side from the eyes.
            const int mx = x - 48, my = y - 52;
            if (mx * mx + my * my < 14 * 14 && mx * mx + my * my > 11 * 11 && my > 4) face.set(x, y, ink);
        }
    const std::vector<uint8_t> png = engine::ImageCodec::toPng(face);
    return std::string(png.begin(), png.end());
}

std::vector<Friend> defaultFriends() {
    return {{"2002", "Ana", 23}, {"3003", "Bo", 31}, {"4004", "Lee", 7}, {"5005", "Mia", 15}};
}

// Parsing runs with exceptions off, so a file that is absent or malformed yields a value that is
// not an array and takes the fallback. An empty list is accepted and leaves the player alone in
// the table.
std::vector<Friend> readFriends(const std::string& path) {
    std::ifstream in(path);
    nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    std::vector<Friend> friends;
    if (!list.is_array()) {
        std::fprintf(stderr, "snorvy-social-standin: %s is not a JSON list; using the made-up friends\n",
                     path.c_str());
        return defaultFriends();
    }
    // Ids count accepted entries only: if the second of three has no name, the other two become
    // 2002 and 2003. A missing score counts as 0.
    int next = 2002;
    for (const nlohmann::json& entry : list)
        if (entry.is_object() && entry.value("name", nlohmann::json()).is_string())
            friends.push_back(
                {std::to_string(next++), entry["name"].get<std::string>(), entry.value("score", 0)});
    return friends;
}

} // namespace

int main(int argc, char** argv) {
    int port = 8765;
    std::vector<Friend> friends = defaultFriends();
    // An option given last without its value fails the i + 1 test and ends in the usage message,
    // like an unknown one.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (a == "--friends" && i + 1 < argc) {
            friends = readFriends(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--port N] [--friends friends.json]\n", argv[0]);
            return 2;
        }
    }
    // Must come before the server runs, because faceFor encodes its pictures through ImageCodec.
    engine::desktop::SdlImageCodec::installIfMissing();

    // The server runs handlers on worker threads, so this guards playerScore and faces. The log-in
    // handler touches neither and takes no lock.
    std::mutex mutex;
    int playerScore = 0;
    std::map<std::string, std::string> faces;
    httplib::Server server;
    server.Post("/login", [](const httplib::Request& req, httplib::Response& res) {
        std::vector<std::string> granted;
        const std::string asked = req.get_param_value("permissions");
        // Splits at commas: "a,b" gives a and b. For the last piece comma is npos, and substr then
        // takes the rest of the text. A trailing comma adds no empty entry.
        for (size_t start = 0; start < asked.size();) {
            const size_t comma = asked.find(',', start);
            granted.push_back(asked.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        std::printf("log-in asking for %s\n", asked.c_str());
        res.set_content(nlohmann::json{{"access_token", "standin-token"},
                                       {"user_id", kPlayerId},
                                       {"permissions", granted}}
                            .dump(),
                        "application/json");
    });
    // Whatever id stands in the path, the answer is the same: friends in list order, then the
    // player, unsorted.
    server.Get(R"(/([^/]+)/scores)", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex);
        nlohmann::json rows = nlohmann::json::array();
        for (const Friend& f : friends)
            rows.push_back({{"score", f.score}, {"user", {{"id", f.id}, {"name", f.name}}}});
        rows.push_back({{"score", playerScore}, {"user", {{"id", kPlayerId}, {"name", "You"}}}});
        res.set_content(nlohmann::json{{"data", rows}}.dump(), "application/json");
    });
    server.Post(R"(/([^/]+)/scores)", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex);
        // The new score replaces the old one even when lower: 20 followed by 5 leaves 5. A missing
        // or non-numeric value becomes 0.
        playerScore = std::atoi(req.get_param_value("score").c_str());
        std::printf("the player posted %d\n", playerScore);
        res.set_content(R"({"success": true})", "application/json");
    });
    server.Get(R"(/(\d+)/picture)", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex);
        const std::string id = req.matches[1];
        auto found = faces.find(id);
        // A face is drawn on the first request for its id and kept for later ones. Ids that belong
        // to nobody get a face too.
        if (found == faces.end()) found = faces.emplace(id, faceFor(id)).first;
        res.set_content(found->second, "image/png");
    });
    std::printf("the social network stand-in listens on http://127.0.0.1:%d\n"
                "start the game with: snorvy \"-social network url\" http://127.0.0.1:%d\n",
                port, port);
    // listen blocks, so without the flush the start-up text could stay in the buffer when output
    // goes to a pipe.
    std::fflush(stdout);
    if (!server.listen("127.0.0.1", port)) {
        std::fprintf(stderr, "snorvy-social-standin: cannot listen on port %d\n", port);
        return 1;
    }
    return 0;
}
