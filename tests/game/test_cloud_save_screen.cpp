// The choice between this device's save and a differing one in the cloud, on the game's real
// scenes with the cloud switched on: the desktop's saved-games stand-in holds another device's
// save, and the player chooses on the "SaveGamePanel".

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "foundation/helpers/DateTime.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "state/config/StateTuningKeys.h"
#include "state/save/PersistentStorage.h"
#include "state/store/GameStateController.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

constexpr const char* kPanel = "SaveGamePanel";

class CloudSaveScreenTest : public RealSceneTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.language = language;
        o.remoteSettings = {{std::string(kEnablePlatformCloudKey), "yes"}};
        return o;
    }

    // A player who has earned 250 coins here, and whose cloud holds another device's save (wilds
    // level 7, 1234 coins, saved three hours ago): the boot ends with the choice on screen.
    void bootIntoTheChoice() {
        boot();
        engine::GameObject* overseerObject = find("PlaytimeOverseer");
        ASSERT_NE(overseerObject, nullptr);
        ASSERT_TRUE(overseerObject->getComponent<PlaytimeOverseer>()->increaseCoins(250));
        step(2);
        restart(); // quitting saves here and uploads to the cloud: the two match
        EXPECT_FALSE(MenuController::panelIsShowing(kPanel));
        localId = GameStateController::playerStringForKey("cgid", "");
        ASSERT_FALSE(localId.empty());

        writeCloudSave();
        restart(RealScenes::Ending::Kill); // no upload on the way out: the cloud keeps the other save
        for (int i = 0; i < 120 && !MenuController::panelIsShowing(kPanel); ++i)
            step();
        ASSERT_TRUE(MenuController::panelIsShowing(kPanel));
        step(30); // the slide in
    }

    void writeCloudSave() {
        PersistentStorage other;
        other.setString("cgid", "cloud-device-id");
        other.setString("pto", "7,1234,1234,0,0,0,0,0,0,0");
        const DateTime now = DateTime::fromUnixMillis(RealScenes::Options{}.deviceUtcMillis);
        other.setString("tclkg", now.addSeconds(-3 * 3600).toInvariantString());
        const std::filesystem::path folder = std::filesystem::path(game().documentsDir()) / "savedgames";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "gpgs_save_tarvel.data", std::ios::binary | std::ios::trunc)
            << nlohmann::json{{"gamestate", other.storeAsString()}, {"gameid", "cloud-device-id"}}.dump();
    }

    std::string textOf(std::string_view side, std::string_view name) {
        engine::GameObject* card = find(side);
        if (card == nullptr) return "(no " + std::string(side) + ")";
        for (size_t i = 0; i < card->childCount(); ++i)
            if (card->child(i)->name() == name && card->child(i)->activeInHierarchy())
                if (auto* text = card->child(i)->getComponent<engine::Text>()) return text->text();
        return "(hidden)";
    }
    engine::GameObject* chooseButtonOf(std::string_view side) {
        engine::GameObject* card = find(side);
        if (card == nullptr) return nullptr;
        for (size_t i = 0; i < card->childCount(); ++i)
            if (card->child(i)->name() == "ChooseButton") return card->child(i);
        return nullptr;
    }
    void stepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i)
            step();
    }

    std::string language = "English";
    std::string localId;
};

} // namespace

TEST_F(CloudSaveScreenTest, BothSavesAreShownWithTheirLevelCoinsAndAge) {
    bootIntoTheChoice();
    EXPECT_EQ(textOf("LocalSave", "Title"), "This device");
    EXPECT_EQ(textOf("LocalSave", "Statistics"), "Wilds level 1 · 250 coins");
    EXPECT_EQ(textOf("LocalSave", "LastSaved"), "Last saved: Just now");
    EXPECT_EQ(textOf("CloudSave", "Title"), "The cloud");
    EXPECT_EQ(textOf("CloudSave", "Statistics"), "Wilds level 7 · 1234 coins");
    EXPECT_EQ(textOf("CloudSave", "LastSaved"), "Last saved: 3.0 hours ago");
    expectGolden("cloud_save_choice_en");
}

TEST_F(CloudSaveScreenTest, ChoosingTheCloudPlaysItUnderThisDevicesIdAndTheNextRunKeepsIt) {
    bootIntoTheChoice();
    ASSERT_TRUE(tapOn(chooseButtonOf("CloudSave")));
    // The game starts again from its first scene on the adopted save.
    stepUntil([] { return GameStateController::playerStringForKey("pto", "").starts_with("7,1234"); });
    EXPECT_TRUE(GameStateController::playerStringForKey("pto", "").starts_with("7,1234,"));
    EXPECT_EQ(GameStateController::playerStringForKey("cgid", ""), localId);
    step(120);
    EXPECT_FALSE(MenuController::panelIsShowing(kPanel));

    // Leaving uploads the adopted save under this device's id: the next run loads it and finds the
    // cloud matching.
    restart();
    EXPECT_TRUE(GameStateController::playerStringForKey("pto", "").starts_with("7,1234,"));
    step(60);
    EXPECT_FALSE(MenuController::panelIsShowing(kPanel));
}

TEST_F(CloudSaveScreenTest, TheBackKeyKeepsThisDevicesSaveAndTheNextUploadReplacesTheCloud) {
    bootIntoTheChoice();
    game().pressKey(engine::KeyCode::Escape);
    step(30);
    EXPECT_FALSE(MenuController::panelIsShowing(kPanel));
    EXPECT_TRUE(GameStateController::playerStringForKey("pto", "").starts_with("1,250,"));
    restart(); // uploads this device's save
    step(60);
    EXPECT_FALSE(MenuController::panelIsShowing(kPanel));
    EXPECT_TRUE(game().logged("Cloud and local match, we are done here"));
}

class CloudSaveScreenLanguageTest : public CloudSaveScreenTest,
                                    public ::testing::WithParamInterface<const char*> {
protected:
    CloudSaveScreenLanguageTest() { language = GetParam(); }
};

TEST_P(CloudSaveScreenLanguageTest, EveryTextIsTranslated) {
    bootIntoTheChoice();
    engine::GameObject* panel = find(kPanel);
    ASSERT_NE(panel, nullptr);
    std::function<void(engine::GameObject*)> check = [&](engine::GameObject* object) {
        if (!object->activeInHierarchy()) return;
        if (auto* text = object->getComponent<engine::Text>()) {
            const std::string shown = text->text();
            EXPECT_FALSE(shown.empty()) << object->name();
            EXPECT_EQ(shown.find("cloud_save"), std::string::npos) << object->name() << ": " << shown;
            EXPECT_EQ(shown.find('<'), std::string::npos) << object->name() << ": " << shown;
            EXPECT_EQ(shown.find("NOT FOUND"), std::string::npos) << object->name() << ": " << shown;
        }
        for (size_t i = 0; i < object->childCount(); ++i)
            check(object->child(i));
    };
    check(panel);
    if (language == std::string("Arabic")) expectGolden("cloud_save_choice_ar");
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, CloudSaveScreenLanguageTest,
                         ::testing::Values("English", "French", "Arabic"));
