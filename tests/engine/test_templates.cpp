// Templates: named builders, the mark they leave on their objects, and when the new components wake.

#include "LogRecorder.h"
#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

namespace {

// Sees what the object looked like when its component woke.
class WakeWitness : public Component {
public:
    // Keeps a snapshot instead of checking later, because children and template name could still
    // be filled in after waking and hide a wrong order.
    void awake() override {
        childrenAtAwake = static_cast<int>(gameObject()->childCount());
        templateAtAwake = gameObject()->templateName();
    }
    // Stays at -1 if awake never ran, which sets that case apart from waking with 0 children.
    int childrenAtAwake = -1;
    std::string templateAtAwake;
};

class TemplatesTest : public ::testing::Test {
protected:
    // The registry is static and outlives a test, while builders here capture the fixture or test
    // locals. This body runs before the members are destroyed, so no builder is left holding a
    // dead reference for the next test.
    ~TemplatesTest() override { Templates::clear(); }
    // Declared before engine and so destroyed after it: probes hold the journal's address for as
    // long as their objects live.
    Journal journal;
    Engine engine;
    enginetest::LogRecorder log;
};

TEST_F(TemplatesTest, InstantiateBuildsTheWholeTreeBeforeAnythingWakes) {
    Templates::registerTemplate("Card", [this](GameObject* parent) {
        GameObject* root = GameObject::create("Card", parent);
        root->addComponent<WakeWitness>();
        root->addComponent<Probe>(&journal, "root");
        EXPECT_TRUE(journal.entries.empty()); // nothing wakes while the builder runs
        GameObject::create("Title", root)->addComponent<Probe>(&journal, "title");
        GameObject::create("Icon", root);
        return root;
    });
    GameObject* holder = GameObject::create("Holder");
    GameObject* card = instantiate("Card", holder);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parent(), holder);
    EXPECT_EQ(card->templateName(), "Card");
    auto* witness = card->getComponent<WakeWitness>();
    // Title and Icon were both added after the witness, so a count of 2 means waking waited for
    // the builder to return.
    EXPECT_EQ(witness->childrenAtAwake, 2);
    EXPECT_EQ(witness->templateAtAwake, "Card");
    // The root gets both of its calls before the child gets its first one; waking goes object by
    // object, not all awakes and then all enables.
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"root.awake", "root.onEnable", "title.awake", "title.onEnable"}));
}

TEST_F(TemplatesTest, ACopyComesFromTheOriginalsTemplateAndTakesItsName) {
    int builds = 0;
    Templates::registerTemplate("Spark", [&builds](GameObject* parent) {
        ++builds;
        return GameObject::create("Spark", parent);
    });
    GameObject* original = instantiate("Spark");
    original->setName("Spark (left)");
    GameObject* copy = Templates::instantiateCopy(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    // The second build is the copy's: the builder is run again instead of the original being
    // cloned. It names its object "Spark", and the original's changed name is then put on the
    // copy, while the template name stays the registered key.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(copy->name(), "Spark (left)");
    EXPECT_EQ(copy->templateName(), "Spark");
    EXPECT_EQ(copy->parent(), nullptr);
}

TEST_F(TemplatesTest, ALaterRegistrationReplacesTheBuilder) {
    Templates::registerTemplate("Panel",
                                [](GameObject* parent) { return GameObject::create("Old", parent); });
    Templates::registerTemplate("Panel",
                                [](GameObject* parent) { return GameObject::create("New", parent); });
    EXPECT_EQ(instantiate("Panel")->name(), "New");
    Templates::unregisterTemplate("Panel");
    EXPECT_FALSE(Templates::hasTemplate("Panel"));
}

TEST_F(TemplatesTest, FailuresAreLoggedAndGiveNone) {
    Templates::registerTemplate("Empty", [](GameObject*) -> GameObject* { return nullptr; });
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    Templates::registerTemplate("Broken", [this](GameObject* parent) -> GameObject* {
        // Leaves a component waiting to wake at the moment of the throw, so the checks at the end
        // can see what becomes of it.
        GameObject::create("Half", parent)->addComponent<Probe>(&journal, "half");
        throw std::runtime_error("no art");
    });
    GameObject* plain = GameObject::create("Plain");

    EXPECT_EQ(instantiate("Missing"), nullptr);
    EXPECT_TRUE(log.contains(LogType::Error, "No template named 'Missing'"));
    EXPECT_EQ(instantiate("Empty"), nullptr);
    EXPECT_TRUE(log.contains(LogType::Error, "'Empty' made no object"));
    EXPECT_EQ(instantiate("Broken"), nullptr);
    EXPECT_TRUE(log.contains(LogType::Error, "'Broken' failed: no art"));
    // This object came from GameObject::create and carries no template to build a copy from.
    EXPECT_EQ(Templates::instantiateCopy(plain), nullptr);
    EXPECT_TRUE(log.contains(LogType::Error, "Cannot copy 'Plain'"));

    // The construction was closed despite the throw: later objects wake at once again.
    EXPECT_EQ(journal.count("half.awake"), 1);
    // No step follows, so the count of 1 shows the probe woke inside addComponent.
    GameObject::create("Later")->addComponent<Probe>(&journal, "later");
    EXPECT_EQ(journal.count("later.awake"), 1);
}

} // namespace
