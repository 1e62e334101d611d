/*
 * Gives achievement tests a bootstrapped controller whose surroundings are recorded. A test runs
 * definition lines, finishes the boot, posts counts and then looks at the trackers, the recorded
 * game services and the names of posted notifications. The notification server, the controller's
 * services and its hooks are shared by the whole process, so the fixture installs what it needs in
 * its constructor and puts defaults back in its destructor.
 */
#pragma once
// The guild's fixture with an achievement controller whose trackers report to recording game
// services, and a line builder for "defineAchievement".
#include "foundation/bus/FoundationMessages.h"
#include "foundation/bus/NotificationServer.h"
#include "platform/gameservices/RecordingGameServices.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/achievements/AchievementHandlerKinds.h"
#include "tests/progression/GuildFixture.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace achievementtest {

// Counts whenever "TestCount" is posted with an integer payload, as the kinds count theirs.
class CountingHandler : public AchievementHandler {
public:
    std::string behaviourKey() const override { return "TestCounter"; }
    // The callback holds this, so each start needs its matching stop before the handler dies.
    // any_cast throws unless the payload is exactly an int.
    void startCheckingForProgress() override {
        ++starts;
        NotificationServer::instance().addObserver(
            this, "TestCount",
            Notification::Action([this](const std::any& n) { incrementCounter(std::any_cast<int>(n)); }));
    }
    void stopCheckingForProgress() override {
        NotificationServer::instance().removeObserver(this, "TestCount");
    }
    // Lets a test see whether tracking began, and whether it began more than once.
    int starts = 0;
};

// The defaults make a complete definition, so a test sets only the id and the fields it is about.
struct Line {
    std::string id;
    std::string behaviour = "TestCounter";
    int goal = 4;
    std::string reward = "c:100";
    std::string next = "none";
    int chain = 1;
    std::string gpgs = "CgkIgpgs";

    // Fields are separated by tabs and found by position, so their order is part of the command's
    // format. The id "a" also gives the flavor key "a_flavor".
    std::string text() const {
        return "defineAchievement\t" + id + "\tTitle\t" + id + "_flavor\tFlavor\tbadge_1\t" + behaviour +
               "\t" + std::to_string(goal) + "\t" + reward + "\t" + next + "\t" + std::to_string(chain) +
               "\t3\t" + gpgs + "\tsteam";
    }
};

class AchievementTest : public guildtest::GuildTest {
protected:
    // The services and the post watcher go in before the controller is made, so what its bootstrap
    // does is recorded too.
    AchievementTest() {
        services = std::make_shared<platform::RecordingGameServices>();
        AchievementController::useGameServices(services);
        NotificationServer::instance().setPostWatcher(
            [this](std::string_view name, const std::any&) { posts.emplace_back(name); });
        makeController();
    }
    // The watcher captures this fixture and must be gone before the fixture's members are.
    ~AchievementTest() override {
        NotificationServer::instance().setPostWatcher(nullptr);
        AchievementController::useGameServices(nullptr);
        AchievementController::hooks() = AchievementHooks{};
    }

    void makeController() {
        controller =
            engine::GameObject::create("AchievementController")->addComponent<AchievementController>();
        // The templates are filled in before bootstrap runs. Each key is the behaviour name a
        // definition line gives, paired with the component to add for it.
        controller->handlerTemplates = {
            {"TestCounter", [](engine::GameObject* o) { return o->addComponent<CountingHandler>(); }},
            {AchievementHandlerCoins::key,
             [](engine::GameObject* o) { return o->addComponent<AchievementHandlerCoins>(); }},
            {AchievementHandlerCompleteLevel::key,
             [](engine::GameObject* o) { return o->addComponent<AchievementHandlerCompleteLevel>(); }},
            {AchievementHandlerCompleteQuest::key,
             [](engine::GameObject* o) { return o->addComponent<AchievementHandlerCompleteQuest>(); }},
        };
        controller->bootstrap();
    }
    void define(const Line& line) { run(line.text()); }
    // The controller's second boot pass, then the end of the whole boot.
    void finishBoot() {
        controller->bootstrapDidComplete();
        NotificationServer::instance().postNotification(kBootstrapDidCompleteNotification);
        step(2); // the platform answers on a later frame
    }
    // A fresh controller over the same player state, as the next run of the game has.
    void restartAchievements(const std::vector<Line>& lines) {
        // The old controller goes first, so two never exist side by side. The recorded posts and
        // services are kept across the restart.
        engine::destroyImmediate(controller->gameObject());
        makeController();
        for (const Line& line : lines)
            define(line);
        finishBoot();
    }
    AchievementHandler& tracker(const std::string& id) {
        AchievementHandler* handler = controller->handlerWithID(id);
        EXPECT_NE(handler, nullptr) << id;
        return *handler;
    }
    static void count(int n) { NotificationServer::instance().postNotification("TestCount", std::any(n)); }
    // Counts from the start of the test, including posts made during boot and before a restart.
    int posted(std::string_view name) const {
        int n = 0;
        for (const std::string& post : posts)
            n += post == name;
        return n;
    }

    std::shared_ptr<platform::RecordingGameServices> services;
    AchievementController* controller = nullptr;
    std::vector<std::string> posts;
};

} // namespace achievementtest
