// The object factory: its map of templates, pooled copies by template and by name, the plain
// copies while the scene is edited, and its boot step.

#include "fx/factory/ObjectFactory.h"
#include "fx/factory/ObjectFactoryBooter.h"
#include "tests/fx/PoolFixture.h"

namespace {

using engine::GameObject;
using engine::Handle;

// Adds a template to those of the pool fixture, whose destructor clears this one too.
class FactoryTest : public fxtest::PoolTest {
protected:
    FactoryTest() {
        // The registered name and the object's name differ in case on purpose: the tests look the
        // template up as "BOLT" and "bolt".
        engine::Templates::registerTemplate("Bolt", [](GameObject* parent) {
            GameObject* root = GameObject::create("bolt", parent);
            root->addComponent<PoolableComponent>();
            return root;
        });
    }
    // A factory holding its templates inactive under itself.
    ObjectFactory* makeFactory(const std::vector<std::string>& templates) {
        GameObject* object = GameObject::create("ObjectFactory");
        auto* factory = object->addComponent<ObjectFactory>();
        for (const std::string& name : templates) {
            // An empty name stands for a hole: a null entry is still appended, so the list keeps
            // its gap at that position.
            GameObject* t = name.empty() ? nullptr : engine::instantiate(name, object);
            if (t) t->setActive(false);
            factory->listOfTemplates.emplace_back(t);
        }
        return factory;
    }
    // The result is true only if the callback ran before bootstrap() returned, which is how the
    // tests tell a boot within the same frame from one that did not finish.
    bool boot() {
        auto* booter = GameObject::create("ObjectFactoryBooter")->addComponent<ObjectFactoryBooter>();
        bool done = false;
        booter->bootstrap([&done] { done = true; });
        return done;
    }
    int linesContaining(const std::string& part) const {
        int n = 0;
        for (const auto& line : log.lines)
            n += line.message.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(FactoryTest, TheMapSkipsMissingEntriesNamingTheLastGoodOne) {
    struct Case {
        std::vector<std::string> templates;
        std::string after;
        std::vector<std::string> keys;
    };
    // In the first case the hole follows "Spark", so the message names it. In the second the hole
    // comes first, with nothing good before it, and the message says 'none'.
    const Case cases[] = {
        {{"Spark", "", "Bolt"}, "Spark", {"bolt", "spark"}},
        {{"", "Bolt"}, "none", {"bolt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        // Both cases share one recorder, so lines of the first must not satisfy the check of the
        // second.
        log.lines.clear();
        ObjectFactory* factory = makeFactory(c.templates);
        factory->fillMap();
        EXPECT_TRUE(
            loggedError("[ObjectFactory] NULL TEMPLATE IN OBJECT FACTORY! (right after: '" + c.after + "')"));
        std::vector<std::string> keys;
        for (const auto& [key, t] : factory->templateMap)
            keys.push_back(key);
        // The comparison depends on order: the keys are lower case and come out alphabetically,
        // with "bolt" first although "Spark" was listed first.
        EXPECT_EQ(keys, c.keys);
        // Removed at once so that the next case has a single factory in the scene.
        engine::destroyImmediate(factory->gameObject());
    }
}

TEST_F(FactoryTest, BootingReadiesTheFactoryInTheSameFrame) {
    ObjectFactory* factory = makeFactory({"Spark", "Bolt"});
    // No test code calls fillMap() here, so the lookups by name below rely on the boot having made
    // the map.
    EXPECT_TRUE(boot());
    EXPECT_EQ(ObjectFactory::instance(), factory);
    // The lookup ignores case: "BOLT" finds the object named "bolt".
    GameObject* bolt = factory->templateWithName("BOLT");
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->name(), "bolt");

    GameObject* copy = factory->pooledObject("spark");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, factory->templateWithName("Spark"));
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(factory->activeObjectsCount(factory->templateWithName("Spark")), 1);
    // Asking with the template object itself goes round the name lookup but ends in the same pool,
    // as the counts below confirm.
    GameObject* byTemplate = factory->pooledObject(bolt);
    EXPECT_EQ(byTemplate->name(), "bolt");

    factory->returnPooledObject(copy);
    factory->returnPooledObjects({byTemplate});
    // A copy given back is parked under the factory and moves from the active count to the pooled
    // one. The next request for that template hands out the same object instead of making a new
    // one.
    EXPECT_EQ(copy->parent(), factory->gameObject());
    EXPECT_EQ(factory->pooledObjectsCount(factory->templateWithName("Spark")), 1);
    EXPECT_EQ(factory->pooledObjectsCount(bolt), 1);
    EXPECT_EQ(factory->pooledObject("Spark"), copy);
}

TEST_F(FactoryTest, AnUnknownNameIsLoggedOnceAndGivesNone) {
    ObjectFactory* factory = makeFactory({"Spark"});
    ASSERT_TRUE(boot());
    EXPECT_EQ(factory->pooledObject("Comet"), nullptr);
    EXPECT_TRUE(loggedError("[ObjectFactory] Cannot find template with name: 'Comet'. Returning null"));
    // Exactly one error: the failed lookup must not be reported a second time on its way out
    // through pooledObject().
    EXPECT_EQ(log.count(engine::LogType::Error), 1);
    // Templates listed after the boot are not known by name until the map is made again.
    factory->listOfTemplates.emplace_back(engine::instantiate("Bolt", factory->gameObject()));
    // The list and the map are separate, so appending to the list alone changes nothing for
    // lookups until fillMap() runs.
    EXPECT_EQ(factory->templateWithName("bolt"), nullptr);
    factory->fillMap();
    EXPECT_NE(factory->templateWithName("bolt"), nullptr);
}

TEST_F(FactoryTest, WithoutAFactoryTheBootStopsAndInstanceLogs) {
    // The completion callback is not run when there is no factory, so a boot sequence waiting on
    // it goes no further.
    EXPECT_FALSE(boot());
    step(3);
    EXPECT_TRUE(loggedError("[ObjectFactoryBooter] Cannot find ObjectFactory to boot it."));
    EXPECT_EQ(ObjectFactory::instance(), nullptr);
    EXPECT_TRUE(
        loggedError("[ObjectFactory] Could not locate a ObjectFactory object. You have to have exactly one "
                    "ObjectFactory in the scene."));
}

TEST_F(FactoryTest, AnInstanceFollowsTheFactoryThatReplacesADestroyedOne) {
    ObjectFactory* first = makeFactory({"Spark"});
    EXPECT_EQ(ObjectFactory::instance(), first);
    // The comma makes the boot run before the copy is requested, since the lookup by name needs
    // the map.
    GameObject* copy = (boot(), first->pooledObject("Spark"));
    // destroy() takes effect with the next frame, hence the step before the copy is used again.
    engine::destroy(first->gameObject());
    step();
    // The copy outlived its pool: giving it back destroys it instead of touching the old pool.
    Handle<GameObject> handle(copy);
    // The copy is given back through its own component because the factory that made it is gone.
    copy->getComponent<PoolableComponent>()->returnSelfToPool();
    step();
    EXPECT_TRUE(handle.isNone());
    ObjectFactory* second = makeFactory({"Spark"});
    // The earlier call to instance() had already found the first factory, so this shows that a
    // destroyed one is not kept as the answer.
    EXPECT_EQ(ObjectFactory::instance(), second);
}

// Does not derive from the pool fixture, because that one steps its engine in the constructor and
// so begins playing.
class EditingFactoryTest : public ::testing::Test {
protected:
    ~EditingFactoryTest() override { engine::Templates::clear(); }
    engine::Engine engine; // never stepped: the scene is being edited, not played
    enginetest::LogRecorder log;
};

TEST_F(EditingFactoryTest, WhileEditingCopiesArePlainAndGiveBacksDestroyAtOnce) {
    engine::Templates::registerTemplate("Spark", [](GameObject* parent) {
        GameObject* root = GameObject::create("Spark", parent);
        root->addComponent<PoolableComponent>();
        return root;
    });
    GameObject* object = GameObject::create("ObjectFactory");
    auto* factory = object->addComponent<ObjectFactory>();
    GameObject* spark = engine::instantiate("Spark", object);
    spark->setActive(false);
    factory->listOfTemplates.emplace_back(spark);

    GameObject* copy = factory->pooledObject("SPARK"); // no map needed while editing
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Spark");
    EXPECT_TRUE(copy->activeSelf());
    // The copy made while editing is not entered in any pool, so the active count stays at 0 even
    // though the copy is alive.
    EXPECT_EQ(factory->activeObjectsCount(spark), 0);
    Handle<GameObject> handle(copy);
    factory->returnPooledObject(copy);
    // There is no step between giving back and checking: the copy has to be gone at once, not at
    // the end of a frame.
    EXPECT_TRUE(handle.isNone());
    EXPECT_EQ(factory->pooledObject("Comet"), nullptr);
}

} // namespace
