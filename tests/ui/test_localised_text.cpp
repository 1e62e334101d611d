// The text components that fill UI texts from the localisation, the configuration store and
// numbers, and the booter that pre-renders font glyphs.

#include "LocalisationFixture.h"

#include "engine/core/render/FontService.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "state/pause/ApplicationPauseController.h"
#include "ui/bus/UiMessages.h"
#include "ui/text/ChangeLanguageTrigger.h"
#include "ui/text/ConfigText.h"
#include "ui/text/FontBooter.h"
#include "ui/text/LanguageUIText.h"
#include "ui/text/LocalizedUICurrency.h"
#include "ui/text/LocalizedUIDynamicText.h"
#include "ui/text/LocalizedUIFont.h"
#include "ui/text/LocalizedUIText.h"

#include <optional>

namespace uitest {
namespace {

using engine::GameObject;

// Names the regular file only; the other fields of the face keep their defaults.
engine::FontFace face(const char* file) {
    engine::FontFace f;
    f.regular = file;
    return f;
}

// English, French and Arabic texts, English chosen, the engine playing, and UI texts to fill.
class LocalisedTextTest : public LocalisationTest {
protected:
    // The notification server is shared by the whole process, so observers left by an earlier test
    // are dropped first. The languages and the font are in place before English is chosen, and the
    // step comes last.
    LocalisedTextTest() {
        NotificationServer::instance().clearAllNotifications();
        addLanguage(Language::English, R"({"title": "Snorvy", "level": "Level <1> of <2>",
            "three": "one<br>two<br>three"})");
        // "blank" exists in French alone and is empty, which lets a test tell an empty text from a
        // missing one.
        addLanguage(Language::French, R"({"title": "Snorvy FR", "level": "Niveau <1> sur <2>",
            "three": "un<br>deux<br>trois", "blank": ""})");
        addLanguage(Language::Arabic, R"({"title": "سنورفي", "level": "المستوى <1> من <2>",
            "three": "واحد<br>اثنان<br>ثلاثة"})");
        controller->interfaceFont = engine::Font::create("Interface", {face("DejaVuSans.ttf")});
        controller->setLanguage(Language::English);
        step(); // playing: the bus delivers from here on
    }
    ~LocalisedTextTest() override { NotificationServer::instance().clearAllNotifications(); }

    // An inactive object with a wide text, so a component's fields can be set before it is
    // first activated, as scene data are.
    template <class T> T* make(const std::string& name = "Text") {
        // The order matters: the object is switched off before anything is added, so a component
        // does not wake with its fields unset. The caller sets the key and then activates the
        // object. Each call also points text at the new object, so later checks read the component
        // made last.
        GameObject* object = GameObject::create(name);
        object->setActive(false);
        auto* rect = object->addComponent<engine::RectTransform>();
        // Wide enough that the short test texts do not wrap, so line counts come from "<br>"
        // alone.
        rect->setSizeDelta({2000, 400});
        text = object->addComponent<engine::Text>();
        return object->addComponent<T>();
    }
    // Counts 60 steps to a second. Adding a half rounds to the nearest step, so a product that
    // falls just under a whole number does not lose one: 0.2 gives 12 steps and 0.3 gives 18.
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Counts since log.lines was last cleared, so a test that loops has to clear the log between
    // rounds.
    int generatorLines() const { return linesContaining(engine::LogType::Info, "GENERATOR1: "); }

    engine::Text* text = nullptr;
};

TEST_F(LocalisedTextTest, ShowsTheKeysTextInTheInterfaceFontWhenActivated) {
    auto* localized = make<LocalizedUIText>();
    // Written in capitals while the language files have "title": the look-up ignores case.
    localized->key = "TITLE";
    EXPECT_EQ(text->text(), "");
    localized->gameObject()->setActive(true);
    EXPECT_EQ(text->text(), "Snorvy");
    EXPECT_EQ(text->font, controller->interfaceFont);
}

// Two sources of fallback text. While unfoundReturnsKey is on, the controller hands back the key
// in lower case and the component shows that; once it is off, the component writes its own message
// with the key spelled as it was set.
TEST_F(LocalisedTextTest, AMissingKeyShowsWhatTheControllerGivesOrNotFound) {
    auto* localized = make<LocalizedUIText>();
    localized->key = "Foo_Bar";
    localized->gameObject()->setActive(true);
    EXPECT_EQ(text->text(), "foo_bar");

    controller->unfoundReturnsKey = false;
    localized->updateText();
    EXPECT_EQ(text->text(), "NOT FOUND: Foo_Bar");

    auto* dynamic = make<LocalizedUIDynamicText>();
    // The key itself contains a placeholder and replacement1 is set, so replacing inside the
    // message would show "Missing_x".
    dynamic->key = "Missing_<1>";
    dynamic->replacement1 = "x";
    dynamic->gameObject()->setActive(true);
    EXPECT_EQ(text->text(), "NOT FOUND: Missing_<1>") << "no replacements in the key";
}

TEST_F(LocalisedTextTest, DynamicTextFillsThePlaceholdersInOrder) {
    struct Case {
        std::optional<std::string> r1, r2, r3;
        std::string shown;
    };
    // The text is "Level <1> of <2>" and the placeholders are filled in the order 1, 2, 3, each
    // over the whole text so far. Traced for the last case: "Level <3> of <2>", then "Level <3> of
    // <1>", then "Level 9 of <1>". An unset replacement is filled in as nothing, which leaves two
    // spaces in the third.
    const Case cases[] = {
        {"3", "10", "", "Level 3 of 10"},
        {"<2>", "7", "", "Level 7 of 7"}, // an earlier replacement is itself replaced
        {std::nullopt, "10", std::nullopt, "Level  of 10"},
        {"<3>", "<1>", "9", "Level 9 of <1>"}, // "<1>" put in by "<2>" comes too late to be filled
    };
    auto* dynamic = make<LocalizedUIDynamicText>();
    dynamic->key = "level";
    dynamic->gameObject()->setActive(true);
    for (const Case& c : cases) {
        // One component serves all cases, so each update has to start again from the key's text;
        // starting from the shown text would find no placeholders after the first case.
        dynamic->updateReplacements(c.r1, c.r2, c.r3);
        EXPECT_EQ(text->text(), c.shown);
    }
}

TEST_F(LocalisedTextTest, TextsRefreshOnLanguageDidUpdateAndAChosenLanguageOnlyWhileTheyLive) {
    auto* localized = make<LocalizedUIText>();
    localized->key = "title";
    localized->gameObject()->setActive(true);
    controller->setLanguage(Language::French);
    EXPECT_EQ(text->text(), "Snorvy") << "a language change alone does not refresh";
    // Posted by hand because setLanguage() changes the controller without telling the texts;
    // userRequestLanguageChange() below needs no such help.
    NotificationServer::instance().postNotification(kLanguageDidUpdateNotification);
    EXPECT_EQ(text->text(), "Snorvy FR");
    // A language the player chooses is announced, so the text follows it at once.
    controller->userRequestLanguageChange(Language::English);
    EXPECT_EQ(text->text(), "Snorvy");
    // Still one observer after two refreshes, so refreshing does not register the text again.
    EXPECT_EQ(NotificationServer::instance().observerCount(kLanguageDidUpdateNotification), 1u);
    // Destroying the object has to take its observer away, or a later notification would reach a
    // text that is gone.
    engine::destroyImmediate(localized->gameObject());
    EXPECT_EQ(NotificationServer::instance().observerCount(kLanguageDidUpdateNotification), 0u);
}

TEST_F(LocalisedTextTest, ArabicRunsRightToLeftInReadingOrderAndOtherLanguagesAreLeftAlone) {
    for (Language language : {Language::English, Language::French, Language::Arabic}) {
        SCOPED_TRACE(std::string(languageName(language)));
        controller->setLanguage(language);
        // The log counts below are per language, so lines from the previous round must not be
        // included.
        log.lines.clear();
        auto* localized = make<LocalizedUIText>();
        localized->key = "three";
        localized->gameObject()->setActive(true);
        const std::string shown = text->text();
        // Stops here if "<br>" did not become line breaks, since the later checks assume three
        // lines.
        ASSERT_EQ(text->lineCount(), 3);
        // The text is looked at some frames after it is set, not at once, so both the order and
        // the log are checked after 12 steps.
        stepSeconds(0.2f);
        // The engine shapes the lines and orders them itself: reversing them would show them
        // upside down, so the text keeps its order.
        EXPECT_EQ(text->text(), shown);
        const bool rtl = language == Language::Arabic;
        EXPECT_EQ(text->direction, rtl ? engine::TextDirection::RightToLeft : engine::TextDirection::Auto);
        EXPECT_EQ(linesContaining(engine::LogType::Info, "GENERATOR1: 3"), rtl ? 1 : 0);
        // The generator lines appear for Arabic only: 1 for the count, 3 for the lines and 1 for
        // the result make 5.
        EXPECT_EQ(generatorLines(), rtl ? 5 : 0) << "count, three lines, result";
    }
}

TEST_F(LocalisedTextTest, ARefreshBurstIsLookedAtOnceAndALaterLanguageDropsTheDirection) {
    controller->setLanguage(Language::Arabic);
    auto* localized = make<LocalizedUIText>();
    localized->key = "three";
    localized->gameObject()->setActive(true);
    // Two steps are less than the wait before the look, so the second updateText() falls inside
    // the first one's wait. A single "GENERATOR1: 3" line afterwards shows that the two refreshes
    // shared one look.
    step(2);
    localized->updateText();
    stepSeconds(0.3f);
    EXPECT_EQ(linesContaining(engine::LogType::Info, "GENERATOR1: 3"), 1);

    controller->setLanguage(Language::English);
    // The direction belongs to the text component and stays from the Arabic round until a refresh
    // resets it to Auto.
    localized->updateText();
    EXPECT_EQ(text->direction, engine::TextDirection::Auto);
    EXPECT_EQ(text->text(), "one\ntwo\nthree");
}

TEST_F(LocalisedTextTest, DynamicTextInArabicKeepsItsReplacedTextAndDirection) {
    controller->setLanguage(Language::Arabic);
    auto* dynamic = make<LocalizedUIDynamicText>();
    dynamic->key = "level";
    // Set before activation, so the first text shown is already filled and updateReplacements() is
    // not needed.
    dynamic->replacement1 = "3";
    dynamic->replacement2 = "10";
    dynamic->gameObject()->setActive(true);
    // Long enough for the delayed look at a right-to-left text, which must not bring the
    // placeholders back or change the order.
    stepSeconds(0.2f);
    EXPECT_EQ(text->text(), "المستوى 3 من 10");
    EXPECT_EQ(text->direction, engine::TextDirection::RightToLeft);
}

TEST_F(LocalisedTextTest, LanguageTextShowsItsOwnLanguageOnlyWhenAskedOrAutomatic) {
    auto arabicFont = engine::Font::create("ArabicFace", {face("NotoSansArabic-Regular.ttf")});
    // Fonts are filed under the language's name, and the entry has to find this one although
    // English is the current language.
    controller->fontMap["Arabic"] = arabicFont;
    auto* entry = make<LanguageUIText>();
    text->setText("from the scene");
    entry->key = "TITLE";
    entry->language = Language::Arabic;
    // With automaticUpdate left off, activation and the following frame keep the scene's text;
    // only the explicit updateText() below replaces it.
    entry->gameObject()->setActive(true);
    step();
    EXPECT_EQ(text->text(), "from the scene");
    entry->updateText();
    EXPECT_EQ(text->text(), "سنورفي");
    EXPECT_EQ(text->font, arabicFont);
    EXPECT_EQ(controller->currentLanguage, Language::English) << "the current language is untouched";

    auto* automatic = make<LanguageUIText>();
    automatic->key = "nothing_here";
    automatic->language = Language::French;
    automatic->automaticUpdate = true;
    automatic->gameObject()->setActive(true);
    // Unlike LocalizedUIText this shows the message while unfoundReturnsKey is still on, so a
    // missing key is not hidden behind its own name.
    EXPECT_EQ(text->text(), "NOT FOUND: nothing_here");
    automatic->key = "blank"; // an empty text is a text
    automatic->updateText();
    EXPECT_EQ(text->text(), "");
    // Writes the given string straight to the text, with no look-up by key.
    automatic->setTextContent("Français");
    EXPECT_EQ(text->text(), "Français");
}

TEST_F(LocalisedTextTest, ConfigTextShowsTheStoresTextBeforeItsFirstFrameAndWhenTheGameBegins) {
    // The value comes first and the key second. The component asks for "Shop_Title", so this
    // look-up ignores case too.
    EnvironmentController::addEnvironmentValueForKey("Snorvy Quest", "shop_title");
    auto* config = make<ConfigText>();
    config->key = "Shop_Title";
    config->gameObject()->setActive(true);
    // The store's text is there after a single step.
    step();
    EXPECT_EQ(text->text(), "Snorvy Quest");
    EXPECT_EQ(text->font, controller->interfaceFont);
    EnvironmentController::addEnvironmentValueForKey("Snorvy Quest 2", "shop_title");
    // The notification carries an int the component has no use for; the text must refresh whatever
    // comes with it.
    NotificationServer::instance().postNotification(kGameWillBeginNotification, std::any(42));
    EXPECT_EQ(text->text(), "Snorvy Quest 2");

    auto* missing = make<ConfigText>();
    missing->key = "No_Such_Value";
    missing->gameObject()->setActive(true);
    step();
    EXPECT_EQ(text->text(), "NOT FOUND: No_Such_Value");
}

TEST_F(LocalisedTextTest, CurrencyShowsWholeNumbersAndFontsFollowTheInterfaceFont) {
    auto* currency = make<LocalizedUICurrency>();
    currency->gameObject()->setActive(true);
    step();
    EXPECT_EQ(text->font, controller->interfaceFont);
    // A negative amount, zero, and one too large for 32 bits, which would come out wrong if the
    // value were narrowed on the way. The digits are shown without grouping.
    for (int64_t amount : {int64_t{-25}, int64_t{0}, int64_t{1234567890123}}) {
        currency->setCurrencyValue(amount);
        EXPECT_EQ(text->text(), std::to_string(amount));
    }
    // Cleared first, so that the check after the notification proves the font was set again and
    // not merely left over.
    text->font = nullptr;
    NotificationServer::instance().postNotification(kLanguageDidChangeNotification);
    EXPECT_EQ(text->font, controller->interfaceFont);

    auto* font = make<LocalizedUIFont>();
    font->gameObject()->setActive(true);
    EXPECT_EQ(text->font, controller->interfaceFont);
}

TEST_F(LocalisedTextTest, ALanguageButtonSwitchesTheLanguage) {
    auto* trigger = GameObject::create("FrenchButton")->addComponent<ChangeLanguageTrigger>();
    trigger->language = Language::French;
    // Calls the handler directly, as a click would, and the static look-up answers in French
    // straight afterwards.
    trigger->changeMyLanguage();
    EXPECT_EQ(controller->currentLanguage, Language::French);
    EXPECT_EQ(LocalizationController::stringForKey("title"), "Snorvy FR");
}

// Records every glyph pre-render the fonts ask for.
class PrerenderRecorder : public engine::FixedMetricFontService {
public:
    // The defaulted comparison lets whole lists of passes be compared at once, order included.
    struct Pass {
        std::string characters;
        int size;
        engine::FontStyle style;
        bool operator==(const Pass&) const = default;
    };
    // The characters are copied, since a string_view does not keep alive the string it points to.
    void prerender(std::string_view characters, const engine::FontRequest& request) override {
        passes.push_back({std::string(characters), request.pixelSize, request.style});
    }
    std::vector<Pass> passes;
};

// Makes the recorder the active font service for the length of a test. The destructor's body runs
// before its members are destroyed, so the service is reset while fonts still exists and no
// pointer to it is left behind.
class FontBooterTest : public LocalisationTest {
protected:
    FontBooterTest() { engine::FontService::setActive(&fonts); }
    ~FontBooterTest() override { engine::FontService::setActive(nullptr); }
    PrerenderRecorder fonts;
};

TEST_F(FontBooterTest, CachesEverySizeFromLargestToSmallestInEachStyleAndAgainAfterAPause) {
    // Made before the booter, so there is a controller for it to register with.
    GameObject::create("Pauses")->addComponent<ApplicationPauseController>();
    auto* booter = GameObject::create("Fonts")->addComponent<FontBooter>();
    auto font = engine::Font::create("Cached", {face("DejaVuSans.ttf")});
    // Sizes 98 to 100 in two styles make 6 passes.
    CacheFont big;
    big.TheFont = font;
    big.FontGlyphsToCache = "ab";
    big.MinSizeToCache = 98;
    big.MaxSizeToCache = 100;
    big.AlsoCacheBoldStyle = true;
    CacheFont unset; // no font: skipped
    CacheFont backwards;
    backwards.TheFont = font;
    backwards.MinSizeToCache = 20;
    backwards.MaxSizeToCache = 10; // nothing to cache
    // The range -3 to 1 holds one usable size, so this entry adds a single pass at 1; sizes below
    // that are skipped.
    CacheFont belowOne;
    belowOne.TheFont = font;
    belowOne.FontGlyphsToCache = "z";
    belowOne.MinSizeToCache = -3;
    belowOne.MaxSizeToCache = 1;
    booter->FontsToCache = {big, unset, backwards, belowOne};

    int completions = 0;
    step();
    // Called twice with no step between: each call caches everything and runs its completion
    // before it returns, but the booter registers for pauses only once.
    booter->bootstrap([&] { ++completions; });
    booter->bootstrap([&] { ++completions; });
    using P = PrerenderRecorder::Pass;
    using engine::FontStyle;
    // Size is the outer loop, going down, and style the inner one, normal before bold. The entries
    // follow the order of FontsToCache, which makes 7 passes for one run.
    const std::vector<P> once = {{"ab", 100, FontStyle::Normal}, {"ab", 100, FontStyle::Bold},
                                 {"ab", 99, FontStyle::Normal},  {"ab", 99, FontStyle::Bold},
                                 {"ab", 98, FontStyle::Normal},  {"ab", 98, FontStyle::Bold},
                                 {"z", 1, FontStyle::Normal}};
    std::vector<P> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(fonts.passes, twice);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(ApplicationPauseController::instance()->registeredCount(), 1u) << "registered once";

    fonts.passes.clear();
    // Only asks for the work; the passes come with the next step, and they equal one bootstrap.
    booter->appDidReturnFromPause();
    EXPECT_TRUE(fonts.passes.empty()) << "on the next frame";
    step();
    EXPECT_EQ(fonts.passes, once);

    fonts.passes.clear();
    // Deactivated before the pause ends, so the request must not be carried out on a later frame
    // either.
    booter->gameObject()->setActive(false);
    booter->appDidReturnFromPause();
    step(2);
    EXPECT_TRUE(fonts.passes.empty()) << "an inactive booter caches nothing";
}

} // namespace
} // namespace uitest
