// The player's records are read right after the state store at boot, so the steps after it see
// them: the app-start event reports the coins the player has.

#include "engine/core/Paths.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "tests/support/RealScenes.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

class BootRecordsTest : public RealSceneTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = {"-sendAnalytics", "yes"};
        return o;
    }
    // The coin balance of the last app-start event, or -1 when there is none.
    int lastAppStartCoins() {
        std::ifstream in(game().documentsDir() + "/analytics-engine.jsonl");
        int coins = -1;
        for (std::string line; std::getline(in, line);) {
            const auto record = nlohmann::json::parse(line, nullptr, false);
            if (record.is_object() && record.value("event", "") == "EVENT_APP_STARTED")
                coins = record["parameters"].value("CoinBalance", -1);
        }
        return coins;
    }
};

} // namespace

TEST_F(BootRecordsTest, TheAppStartEventReportsTheCoinsTheSaveHolds) {
    boot();
    EXPECT_EQ(lastAppStartCoins(), 0);
    ASSERT_TRUE(PlaytimeOverseer::instance()->increaseCoins(40));
    step(60);
    restart();
    EXPECT_EQ(lastAppStartCoins(), 40);
}
