/*
 * Checks how a language is chosen, how its JSON texts are loaded and overlaid with a patch of
 * tab-separated lines, and how the boot step drives this over several frames. A typical test fills
 * in the inputs (language files, patchLines, deviceLanguage or the stored preference), calls
 * setLanguage to load the texts, then checkForPatch to lay the patch over them, and reads the
 * result through the static lookups. That order matters, because setting a language by itself
 * shows the plain file texts. The recorded log is part of the result: reports of missing keys and
 * unusable files are checked along with the texts.
 */
#include "foundation/config/ConfigurationController.h"
#include "foundation/timetext/TTimer.h"
#include "tests/ui/LocalisationFixture.h"
#include "ui/config/UiTuningKeys.h"
#include "ui/localisation/LocalizationBooter.h"

namespace {

using engine::LogType;

// Besides plain texts this holds the special cases: a break tag, a <1> placeholder, the pattern
// for minutes that the timer test reads, and a number, which is not a text.
const char* kEnglish = R"({"menu_title": "Snorvy Quest", "two_lines": "a<br>b", "greeting": "Hello <1>",
                           "key": "the key", "show_time_minutes": "<1> min", "count": 3})";
// Keeps the break tag so that a raw lookup can be told from a processed one, and has no
// "greeting", so a lookup of that key in French has no file text to find.
const char* kFrench = R"({"menu_title": "La Quête de Snorvy", "two_lines": "a<br>b", "key": "la clé"})";
const char* kArabic = R"({"menu_title": "مهمة سنورفي"})";

// Supplies three languages with English added first; it is the fallback that the tests for
// unsupported and broken languages expect. Adding them in the constructor means they are in place
// before the members of a derived fixture are created.
class LocalizationControllerTest : public uitest::LocalisationTest {
protected:
    LocalizationControllerTest() {
        addLanguage(Language::English, kEnglish);
        addLanguage(Language::French, kFrench);
        addLanguage(Language::Arabic, kArabic);
    }
};

TEST_F(LocalizationControllerTest, LookupsIgnoreCaseAndTurnBreaksIntoNewlines) {
    controller->setLanguage(Language::English);
    // The cast gives the null a pointer type, selecting the C string form of the lookup. A null
    // key yields a fixed marker text instead of a crash.
    EXPECT_EQ(LocalizationController::stringForKey(static_cast<const char*>(nullptr)), "NULL KEY");
    EXPECT_EQ(LocalizationController::stringForKey("Menu_Title"), "Snorvy Quest");
    EXPECT_EQ(LocalizationController::stringForKey("MENU_TITLE"), "Snorvy Quest");
    EXPECT_EQ(LocalizationController::stringForKey("two_lines"), "a\nb");
    EXPECT_EQ(LocalizationController::stringForKey("greeting"), "Hello <1>")
        << "placeholders are the caller's";
    EXPECT_TRUE(LocalizationController::keyExists("GREETING"));
    EXPECT_FALSE(LocalizationController::keyExists("count")) << "a member that is not a text is skipped";
    // A member of the wrong type costs a warning with a count, while the other texts of the file
    // stay usable.
    EXPECT_TRUE(log.contains(LogType::Warning, "1 members of the file for English are not texts"));
}

// Names are folded to one case when they are stored, so "Title" and "TITLE" are the same key, and
// the later one in file order overwrites the earlier.
TEST_F(LocalizationControllerTest, ANameMetLaterInAnotherCaseWins) {
    addLanguage(Language::German, R"({"Title": "first", "TITLE": "second"})");
    controller->setLanguage(Language::German);
    EXPECT_EQ(LocalizationController::stringForKey("title"), "second");
}

// The count covers top-level members: "menu" and "list" make 2, however much they contain. Reading
// "after" shows that the loader picks up again behind the closing bracket of a skipped value.
TEST_F(LocalizationControllerTest, NestedMembersAreSkippedWholeAndTheirInnerNamesAreNoTexts) {
    addLanguage(Language::German,
                R"({"menu": {"inner": "x", "deeper": {"inner2": "y"}}, "list": ["z", {"inner3": "w"}],
                    "after": "kept"})");
    controller->setLanguage(Language::German);
    EXPECT_EQ(LocalizationController::stringForKey("after"), "kept");
    for (const char* inner : {"inner", "inner2", "inner3", "menu", "list"})
        EXPECT_FALSE(LocalizationController::keyExists(inner)) << inner;
    EXPECT_TRUE(log.contains(LogType::Warning, "2 members of the file for German are not texts"));
}

// The marks are the full stop, the exclamation mark, the colon (these three full-width) and the
// plain hyphen, so "1-2" becomes "1- 2". The break tag is still turned into a newline.
TEST_F(LocalizationControllerTest, JapaneseGetsASpaceAfterFourPunctuationMarks) {
    addLanguage(Language::Japanese, R"({"line": "一。二！三：四 1-2<br>五"})");
    controller->setLanguage(Language::Japanese);
    EXPECT_EQ(LocalizationController::stringForKey("line"), "一。 二！ 三： 四 1- 2\n五");
    controller->setLanguage(Language::English);
    // The same text stays unchanged once English is current: the extra spaces depend on the
    // current language, not on the characters.
    EXPECT_EQ(LocalizationController::standardReplacements("1-2"), "1-2");
}

// A missing key comes back in lower case, and the set of reported keys is shared by all languages.
// The first miss therefore logs one error, and asking again in another case or in French adds
// none.
TEST_F(LocalizationControllerTest, AMissingKeyIsReportedOnceWithOnlyItself) {
    TWebDebug::SetGameName("snorvy");
    controller->setLanguage(Language::English);
    EXPECT_EQ(LocalizationController::stringForKey("Foo_Bar"), "foo_bar");
    EXPECT_EQ(log.count(LogType::Error), 1);
    EXPECT_TRUE(log.contains(LogType::Error,
                             "[LocalizationController] Unfound keys in language 'English': [\"foo_bar\"]"));
    EXPECT_EQ(linesContaining(LogType::Info, "Weblog: "), 1);
    EXPECT_EQ(LocalizationController::stringForKey("foo_bar"), "foo_bar");
    EXPECT_EQ(log.count(LogType::Error), 1) << "a key is reported once";
    controller->setLanguage(Language::French);
    EXPECT_EQ(LocalizationController::stringForKey("FOO_BAR"), "foo_bar");
    EXPECT_EQ(log.count(LogType::Error), 1) << "in any language";

    LocalizationController::stringForKey("second_miss");
    EXPECT_EQ(log.count(LogType::Error), 2);
    EXPECT_TRUE(log.contains(LogType::Error, "'French': [\"second_miss\"]"));
    // The searched piece ends in a comma, so it would match a list in which "foo_bar" is followed
    // by another key, but not the first report, where it stands alone.
    EXPECT_FALSE(log.contains(LogType::Error, "foo_bar\",")) << "the list of earlier misses is not repeated";
    // Unlike the log lines, this list accumulates, in the order in which the keys were first
    // missed.
    EXPECT_EQ(LocalizationController::unfoundKeys(), (std::vector<std::string>{"foo_bar", "second_miss"}));
}

// Two separate switches: one decides what the caller gets back, the other whether the miss reaches
// the error log.
TEST_F(LocalizationControllerTest, MissingKeysCanReadAsNothingAndStayOutOfTheErrorLog) {
    controller->setLanguage(Language::English);
    controller->unfoundReturnsKey = false;
    controller->unfoundLogsError = false;
    EXPECT_EQ(LocalizationController::stringForKey("absent"), "");
    EXPECT_EQ(log.count(LogType::Error), 0);
}

// The first line names the language of each column, and the column of the current language
// supplies the texts. Keys are folded as in the files, so TWO_LINES replaces two_lines, and break
// tags in a cell are converted as well.
TEST_F(LocalizationControllerTest, ThePatchOverlaysTheFile) {
    patchLines = {"key\tenglish\tfrench", "menu_title\tPatched\tCorrigé", "new_key\tNew\tNouveau", "",
                  "key_blank\t\t",        "TWO_LINES\tx<br>y\ty"};
    controller->setLanguage(Language::English);
    controller->checkForPatch();
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "Patched");
    EXPECT_EQ(LocalizationController::stringForKey("new_key"), "New");
    EXPECT_EQ(LocalizationController::stringForKey("key"), "english") << "the header is a line too";
    // A cell that is present but empty counts as a text and reads as nothing, in contrast to a
    // cell that is missing altogether.
    EXPECT_EQ(LocalizationController::stringForKey("key_blank"), "");
    EXPECT_EQ(LocalizationController::stringForKey("two_lines"), "x\ny");
    // Keys are listed in patch order and in lower case, the header included; the blank line adds
    // no entry.
    EXPECT_EQ(controller->allKeys,
              (std::vector<std::string>{"key", "menu_title", "new_key", "key_blank", "two_lines"}));

    // A change requested by the player brings the patch along without another checkForPatch: the
    // texts come from the French column straight away.
    controller->userRequestLanguageChange(Language::French);
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "Corrigé");
    EXPECT_EQ(LocalizationController::stringForKey("key"), "french");
}

// Without a line source, the patch lines come from the languagePatch section of the loaded
// configuration. The section before it must not leak into the patch, and the configuration has to
// be loaded before checkForPatch asks for it.
TEST_F(LocalizationControllerTest, ThePatchComesFromTheConfigurationText) {
    LocalizationController::setLinesSource(nullptr);
    auto* configuration =
        engine::GameObject::create("Configuration")->addComponent<ConfigurationController>();
    configuration->localConfig =
        "::bootstrap\necho\thi\n// the patch\n::languagePatch\nkey\tEnglish\tFrench\n"
        "menu_title\tFrom the configuration\tDe la configuration\n";
    configuration->loadConfiguration();
    controller->setLanguage(Language::French);
    controller->checkForPatch();
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "De la configuration");
}

// French is the third cell. One line stops after two cells and the other after one, so both are
// counted, and neither borrows the English cell: the French file text stays.
TEST_F(LocalizationControllerTest, AShortPatchLineKeepsTheFileText) {
    patchLines = {"key\tenglish\tfrench", "menu_title\tOnly English", "greeting"};
    controller->setLanguage(Language::French);
    controller->checkForPatch();
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "La Quête de Snorvy");
    EXPECT_TRUE(log.contains(LogType::Warning, "2 language patch lines have no cell for French"));
}

// Arabic has no column, which is an error, but the English column serves in its place. The second
// patch has neither, so there is nothing to fall back on.
TEST_F(LocalizationControllerTest, APatchWithoutTheLanguageUsesTheEnglishColumn) {
    patchLines = {"key\tEnglish", "menu_title\tPatched"};
    controller->setLanguage(Language::Arabic);
    controller->checkForPatch();
    EXPECT_TRUE(log.contains(LogType::Error, "[LocalizationController] CANNOT FIND LANGUAGE! Arabic"));
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "Patched");

    patchLines = {"key\tspanish", "menu_title\tParcheado"};
    // Setting the language again reloads the file texts, which clears "Patched" from the first
    // round; otherwise the last check could not tell the two patches apart.
    controller->setLanguage(Language::Arabic);
    controller->checkForPatch();
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "مهمة سنورفي")
        << "no usable column: not applied";
}

// The header normally counts as an entry, so applying this patch would turn menu_title into
// "english". A header with no lines after it is ignored as a whole, and allKeys stays empty.
TEST_F(LocalizationControllerTest, APatchOfOnlyItsHeaderIsNotApplied) {
    patchLines = {"menu_title\tenglish"};
    controller->setLanguage(Language::English);
    controller->checkForPatch();
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "Snorvy Quest");
    EXPECT_TRUE(controller->allKeys.empty());
}

// The preference wins over the device, which reports a different language here. findSystemLanguage
// just returns its choice; making it current takes a separate setLanguage.
TEST_F(LocalizationControllerTest, TheStoredLanguageComesFirst) {
    engine::PlayerPrefs::setString(LocalizationController::languagePreferenceKey, "French");
    deviceLanguage = Language::German;
    EXPECT_EQ(controller->findSystemLanguage(), Language::French);
    EXPECT_TRUE(log.contains(LogType::Info, "[LocalizationController] Try load previousLanguage (French)"));
}

// Plain Chinese is mapped to the simplified form, while an unsupported or unknown device language
// gives English. The rounds share one controller and each gets its own answer, so the choice is
// not stored on the way: a stored "French" would win in every later round.
TEST_F(LocalizationControllerTest, WithoutAStoredLanguageTheDeviceDecides) {
    struct Case {
        Language device;
        Language chosen;
    };
    addLanguage(Language::ChineseSimplified, R"({"menu_title": "斯诺维"})");
    for (const Case& c :
         {Case{Language::French, Language::French}, Case{Language::Chinese, Language::ChineseSimplified},
          Case{Language::German, Language::English}, Case{Language::Unknown, Language::English}}) {
        deviceLanguage = c.device;
        EXPECT_EQ(controller->findSystemLanguage(), c.chosen) << languageName(c.device);
    }
}

// "German" is a real language that has no entry here, and "Klingon" is not a language name at all;
// both take the same route. The fallback replaces the stored name, so the preference reads
// "English" afterwards.
TEST_F(LocalizationControllerTest, AnUnsupportedStoredLanguageFallsBackToTheFirstSupported) {
    for (const char* stored : {"German", "Klingon"}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::setString(LocalizationController::languagePreferenceKey, stored);
        controller->setLanguage(controller->findSystemLanguage());
        EXPECT_EQ(controller->currentLanguage, Language::English);
        EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "Snorvy Quest") << "texts, not keys";
        EXPECT_EQ(engine::PlayerPrefs::getString(LocalizationController::languagePreferenceKey), "English");
    }
}

// An unsupported request does not leave the previous language in place: French gives way to
// English, and the texts change with it.
TEST_F(LocalizationControllerTest, SettingAnUnsupportedLanguageKeepsTextsOnScreen) {
    controller->setLanguage(Language::French);
    controller->setLanguage(Language::German);
    EXPECT_EQ(controller->currentLanguage, Language::English);
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "Snorvy Quest");
}

// The five contents fail in different ways: bad syntax, a list or a single text where an object is
// needed, an empty file, and a text ending in an incomplete UTF-8 sequence. In each round the
// current language becomes English while the stored choice stays French, unlike the unsupported
// name above, which is overwritten.
TEST_F(LocalizationControllerTest, ABrokenFileIsReportedAndTheFirstLanguageIsUsed) {
    for (const char* broken : {"{not json", "[\"a list\"]", "\"a text\"", "", "{\"a\": \"\xC3\"}"}) {
        SCOPED_TRACE(broken);
        controller->jsonFiles[0].jsonFile = TextResource::fromText("French", broken);
        controller->setLanguage(Language::French);
        EXPECT_EQ(controller->currentLanguage, Language::English);
        EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "Snorvy Quest");
        EXPECT_TRUE(log.contains(LogType::Error, "The file for French is not"));
        EXPECT_EQ(engine::PlayerPrefs::getString(LocalizationController::languagePreferenceKey), "French")
            << "the player's choice survives a broken build";
    }
}

TEST_F(LocalizationControllerTest, ASupportedLanguageWithoutAFileReadsEnglish) {
    // Listed as supported but given no file. The language itself is kept as Hebrew and just its
    // texts are English, whereas a broken file switches the language to English too.
    controller->supportedLanguages.push_back(Language::Hebrew);
    controller->setLanguage(Language::Hebrew);
    EXPECT_TRUE(log.contains(
        LogType::Error,
        "[LocalizationController] CANNOT FIND A FILE FOR LANGUAGE 'Hebrew', FALLING BACK TO ENGLISH"));
    EXPECT_EQ(controller->currentLanguage, Language::Hebrew);
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "Snorvy Quest");
}

TEST_F(LocalizationControllerTest, OnlyArabicRunsRightToLeft) {
    addLanguage(Language::Hebrew, R"({"menu_title": "שלום"})");
    controller->setLanguage(Language::Arabic);
    EXPECT_EQ(LocalizationController::layoutDirection(), LocalizedLanguageDirection::RightToLeft);
    controller->setLanguage(Language::Hebrew);
    EXPECT_EQ(LocalizationController::layoutDirection(), LocalizedLanguageDirection::LeftToRight);
}

// The lookup draws on the other language's file and on the patch, although checkForPatch was not
// called: "extra" exists in the patch alone. Keys are folded as usual, but the text comes back
// raw, with its break tag.
TEST_F(LocalizationControllerTest, AOneOffLookupLeavesTheCurrentLanguageAlone) {
    patchLines = {"key\tenglish\tfrench", "extra\tExtra\tEn plus"};
    controller->setLanguage(Language::English);
    EXPECT_EQ(LocalizationController::stringForKeyInLanguage("MENU_TITLE", Language::French),
              "La Quête de Snorvy");
    EXPECT_EQ(LocalizationController::stringForKeyInLanguage("extra", Language::French), "En plus");
    EXPECT_EQ(LocalizationController::stringForKeyInLanguage("two_lines", Language::French), "a<br>b")
        << "no replacements";
    // A language without a file and an unknown key both give an empty text, so a caller cannot
    // tell the two apart.
    EXPECT_EQ(LocalizationController::stringForKeyInLanguage("menu_title", Language::German), "");
    EXPECT_EQ(LocalizationController::stringForKeyInLanguage("nothing", Language::French), "");
    EXPECT_EQ(controller->currentLanguage, Language::English);
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "Snorvy Quest");
    EXPECT_EQ(log.count(LogType::Error), 0) << "a one-off miss is not reported";
}

TEST_F(LocalizationControllerTest, FontsFollowTheLanguage) {
    auto arabicFont =
        engine::Font::create("TestArabic", {{"NotoSansArabic-Regular.ttf", "", "", "", {"Arab"}}});
    // The fonts are assigned before findSystemLanguage runs, and the lookups follow it. French has
    // no entry and gets the current font.
    controller->fontsForLanguages = {{Language::Arabic, arabicFont}};
    controller->findSystemLanguage();
    EXPECT_EQ(LocalizationController::fontForLanguage(Language::Arabic), arabicFont);
    EXPECT_EQ(LocalizationController::fontForLanguage(Language::French),
              LocalizationController::currentFont());
    EXPECT_TRUE(log.contains(LogType::Info, "[LocalizationController] Font map: Arabic"));
}

TEST_F(LocalizationControllerTest, LanguageCodes) {
    EXPECT_EQ(LocalizationController::languageCodeForSystemLanguage(Language::Portuguese), "PT-BR");
    EXPECT_EQ(LocalizationController::languageCodeForSystemLanguage(Language::Swedish), "SW");
    EXPECT_EQ(LocalizationController::languageCodeForSystemLanguage(Language::Vietnamese), "VI");
    EXPECT_EQ(LocalizationController::languageCodeForSystemLanguage(Language::ChineseTraditional), "N");
    EXPECT_EQ(LocalizationController::systemLanguageFromString("SerboCroatian"), Language::SerboCroatian);
    // Unlike keys, language names must match in case: "english" is unknown. A stored preference
    // goes by such a name, so its spelling matters.
    EXPECT_EQ(LocalizationController::systemLanguageFromString("english"), Language::Unknown);
    // The encoding suffix of a locale is ignored, but the region can decide: "zh_TW" is
    // traditional Chinese, while "zh" alone stays plain Chinese.
    EXPECT_EQ(languageFromLocale("pt_BR.UTF-8"), Language::Portuguese);
    EXPECT_EQ(languageFromLocale("zh_TW"), Language::ChineseTraditional);
    EXPECT_EQ(languageFromLocale("zh"), Language::Chinese);
    EXPECT_EQ(languageFromLocale("C"), Language::Unknown);
}

TEST_F(LocalizationControllerTest, TheControllerServesTheTimeTexts) {
    controller->setLanguage(Language::English);
    // 600 seconds are 600 / 60 = 10 minutes, and the 10 fills <1> in the English pattern "<1>
    // min". The timer gets that pattern from the controller without the test connecting the two.
    EXPECT_EQ(TTimer::secondsToTextString(600), "10 min");
}

// The patch brings three keys, its header among them. At one per frame, five steps leave room to
// spare, and a key that could not be found would show up as an error.
TEST_F(LocalizationControllerTest, TheGlyphPrecacheWalksThePatchKeysOnePerFrame) {
    patchLines = {"key\tenglish", "a\tA", "b\tB"};
    controller->setLanguage(Language::English);
    controller->checkForPatch();
    controller->startPrecache();
    step(5);
    EXPECT_EQ(log.count(LogType::Error), 0) << "every precached key is known";
}

// ---- the boot step --------------------------------------------------------------------------

class LocalizationBooterTest : public LocalizationControllerTest {
protected:
    // The base fixture is complete when this initialiser runs, so the controller and its languages
    // already exist when the booter is created.
    LocalizationBooter* booter =
        engine::GameObject::create("LocalizationBooter")->addComponent<LocalizationBooter>();
    int completions = 0;
    int didCompletes = 0;
};

// The language is chosen inside bootstrap, set in the first frame after it, and reported as
// complete in the second. The file text is still unpatched at that point; bootstrapDidComplete
// applies the patch at once but calls back one frame later.
TEST_F(LocalizationBooterTest, TheLanguageIsChosenAndLoadedOverTwoFramesAndPatchedAfterTheBoot) {
    deviceLanguage = Language::French;
    patchLines = {"key\tenglish\tfrench", "menu_title\tx\tPatché"};
    step();
    booter->bootstrap([this] { ++completions; });
    EXPECT_TRUE(booter->needsCompletion);
    EXPECT_TRUE(log.contains(LogType::Info, "[LOCALIZATION BOOTER] Loading language..."));
    EXPECT_TRUE(log.contains(LogType::Info, "Try load language again French"));
    EXPECT_EQ(controller->currentLanguage, Language::English) << "chosen, not yet set";
    step();
    EXPECT_EQ(controller->currentLanguage, Language::French);
    EXPECT_EQ(completions, 0);
    step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "La Quête de Snorvy");

    booter->bootstrapDidComplete([this] { ++didCompletes; });
    EXPECT_EQ(LocalizationController::stringForKey("menu_title"), "Patché");
    EXPECT_EQ(didCompletes, 0);
    step();
    EXPECT_EQ(didCompletes, 1);
}

// Both switches are set before bootstrap, which is where the choice is made. The pick is random,
// so the test can ask no more than that it is a supported language.
TEST_F(LocalizationBooterTest, AutotestingCanPickARandomLanguage) {
    EnvironmentController::addEnvironmentValueForKey("true", kAutoTestingModeKey);
    EnvironmentController::addEnvironmentValueForKey("true", "forceRandomLanguageAtStart");
    step();
    booter->bootstrap([this] { ++completions; });
    // The same two frames as an ordinary start: a random pick does not lengthen the boot.
    step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(controller->languageIsSupported(controller->currentLanguage));
    EXPECT_FALSE(log.contains(LogType::Info, "Try load previousLanguage"))
        << "the stored language is not asked";
}

// Uses no fixture, because the fixture would bring a controller. It therefore runs its own engine
// and log recorder, raises the log level itself and lowers it again at the end.
TEST(LocalizationBooterAlone, WithoutItsControllerTheBootStopsThere) {
    engine::Engine engine;
    enginetest::LogRecorder log;
    TDebug::SetLogLevel(TDebug::LogLevel::All);
    auto* booter = engine::GameObject::create("LocalizationBooter")->addComponent<LocalizationBooter>();
    int completions = 0;
    booter->bootstrap([&] { ++completions; });
    // Five frames are more than the two that a successful boot needs, so a count of zero means
    // that the callback was withheld and not merely late.
    for (int i = 0; i < 5; ++i)
        engine.step(1 / 60.f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(log.contains(engine::LogType::Error,
                             "[LocalizationBooter] Cannot find LocalizationController to boot it."));
    TDebug::SetLogLevel(TDebug::LogLevel::None);
}

} // namespace
