// Quest giver names: the word lists of every shipped language and the word order per language.
#include "progression/quests/MedievalNameGenerator.h"
#include "tests/ui/LocalisationFixture.h"
#include "ui/localisation/ShippedLanguages.h"

#include <gtest/gtest.h>

namespace {

// The word lists are static and outlive a test. They are cleared before and after each one, so
// that no test draws names from another test's language.
class QuestNameTest : public uitest::LocalisationTest {
protected:
    QuestNameTest() { MedievalNameGenerator::ResetLists(); }
    ~QuestNameTest() override { MedievalNameGenerator::ResetLists(); }
};

TEST_F(QuestNameTest, WordOrderFollowsTheLanguage) {
    struct Case {
        Language language;
        const char *title, *name;
        bool male;
        const char* expected;
    };
    // Japanese puts the title after the name without a space, and Korean does so with one. French
    // adds an article by gender, "le" or "la", shortened to "l'" before a vowel, and the accented
    // É must count as one. English and Arabic put the title first.
    for (const Case& c : {Case{Language::English, "Sir", "Roland", true, "Sir Roland"},
                          Case{Language::Japanese, "様", "ロラン", true, "ロラン様"},
                          Case{Language::Korean, "경", "롤랑", true, "롤랑 경"},
                          Case{Language::French, "Éclatant", "Roland", true, "Roland l'Éclatant"},
                          Case{Language::French, "Hardi", "Roland", true, "Roland le Hardi"},
                          Case{Language::French, "Sage", "Yolande", false, "Yolande la Sage"},
                          Case{Language::Arabic, "الفارس", "طارق", true, "الفارس طارق"}})
        EXPECT_EQ(MedievalNameGenerator::CombineTitleAndNameForLanguage(c.language, c.title, c.name, c.male),
                  c.expected);

    EXPECT_EQ(MedievalNameGenerator::CombineTitleAndNameForLanguage(Language::Dutch, "Heer", "Jan", true),
              "Heer Jan");
    // Called twice on purpose. A language without a rule falls back to title, space, name, and the
    // error is logged on every call, which gives the 2 lines counted below.
    EXPECT_EQ(MedievalNameGenerator::CombineTitleAndNameForLanguage(Language::Dutch, "Heer", "Jan", true),
              "Heer Jan");
    EXPECT_EQ(linesContaining(engine::LogType::Error, "[MedievalNameGenerator] Unsupported language: Dutch"),
              2);
    // An empty title has no first letter to look at. The answer is false, with an error in the
    // log.
    EXPECT_FALSE(MedievalNameGenerator::FrenchTitleStartsWithVowel(""));
    EXPECT_TRUE(
        log.contains(engine::LogType::Error, "FrenchTitleStartsWithVowel was passed a null/empty title"));
}

TEST_F(QuestNameTest, ListsSplitOnBothCommasAndTakeTheUngenderedTitles) {
    // The male names are separated by the ideographic comma and a space. Both kinds of comma must
    // split, and the space must not stay in "Hugo".
    addLanguage(Language::English, R"({"name_generation_title_male": "Sir, Lord",
        "name_generation_title_female": "Lady", "name_generation_name_male": "Roland、 Hugo",
        "name_generation_name_female": "Edith", "name_generation_title_ungendered": "Elder, Warden"})");
    // A lone "-" marks a language without ungendered titles. It must not become a title itself.
    addLanguage(Language::French, R"({"name_generation_title_male": "Hardi",
        "name_generation_title_female": "Sage", "name_generation_name_male": "Roland",
        "name_generation_name_female": "Yolande", "name_generation_title_ungendered": "-"})");
    // Lists are read in the current language, so it has to be set before any key is looked up.
    controller->setLanguage(Language::English);
    EXPECT_EQ(MedievalNameGenerator::GetListForKey("name_generation_name_male"),
              (std::vector<std::string>{"Roland", "Hugo"}));
    MedievalNameGenerator::InitialiseLists();
    // The ungendered titles are appended to both gendered lists, after their own words: two and
    // two for men, one and two for women.
    EXPECT_EQ(MedievalNameGenerator::titlesMale,
              (std::vector<std::string>{"Sir", "Lord", "Elder", "Warden"}));
    EXPECT_EQ(MedievalNameGenerator::titlesFemale, (std::vector<std::string>{"Lady", "Elder", "Warden"}));

    // The next name after a language change comes from the new language's lists.
    controller->setLanguage(Language::French);
    const std::string name = MedievalNameGenerator::GenerateName();
    // The gender is drawn at random, but each has one title and one name, so only these two
    // results are possible. A mixed pair such as "Yolande le Hardi" would fail.
    EXPECT_TRUE(name == "Roland le Hardi" || name == "Yolande la Sage") << name;
    EXPECT_EQ(MedievalNameGenerator::titlesMale, (std::vector<std::string>{"Hardi"}));
}

TEST_F(QuestNameTest, EveryShippedLanguageHasFullWordLists) {
    // Stops the test if the shipped languages cannot be loaded, since the loop would otherwise
    // check nothing useful.
    ASSERT_TRUE(ShippedLanguages::applyTo(*controller));
    for (Language language : controller->supportedLanguages) {
        // Adds the language to each failure message, as the same checks run for all of them.
        SCOPED_TRACE(std::string(languageName(language)));
        controller->setLanguage(language);
        // The ungendered key is left out, because a language may have none.
        for (const char* key : {"name_generation_title_male", "name_generation_title_female",
                                "name_generation_name_male", "name_generation_name_female"}) {
            const std::vector<std::string> list = MedievalNameGenerator::GetListForKey(key);
            // Four words in each list is the least that gives some variety. An empty word, as a
            // stray comma would produce, is caught by the inner loop.
            EXPECT_GE(list.size(), 4u) << key;
            for (const std::string& word : list)
                EXPECT_FALSE(word.empty()) << key;
        }
        // Forces the name below to be built from this language's lists.
        MedievalNameGenerator::ResetLists();
        EXPECT_FALSE(MedievalNameGenerator::GenerateName().empty());
        MedievalNameGenerator::ResetLists();
    }
    // The fallback order would still give a non-empty name, so only the log can show that a
    // shipped language has no word order of its own.
    EXPECT_FALSE(log.contains(engine::LogType::Error, "Unsupported language"));
}

} // namespace
