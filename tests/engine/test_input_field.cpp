/*
 * Runs an InputField inside a small canvas and checks its text, caret, focus and events under
 * simulated taps, typing and keys. The fixture builds the field and records its three events in
 * vectors; its helpers queue one kind of input and then step, because the field sees input during
 * a frame. Most tests call focus() first, since an unfocused field ignores typing. Expected caret
 * positions and scroll offsets rest on the character width of 10 units.
 */
#include "UiTestFixture.h"
#include "engine/core/Input.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/RectTransformUtility.h"

#include <string>
#include <vector>

using namespace engine;
using enginetest::UiTest;

namespace {

// A field of 200 x 60 in the middle of the screen, its text inset 10 on each side. The
// fixed-metric fonts make every character of a size-20 text 10 units wide.
class InputFieldTest : public UiTest {
protected:
    GameObject* canvas = nullptr;
    EventSystem* events = nullptr;
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    // Filled by the listeners in the order the events fire, so a test can check both how often an
    // event came and with what text.
    std::vector<std::string> changes, ends, submits;

    void SetUp() override {
        UiTest::SetUp();
        canvas = uikit::canvas();
        events = uikit::eventSystem();
        Image* background = uikit::image(canvas, "Field", {0, 0}, {200, 60}, Color::white);
        field = background->gameObject()->addComponent<InputField>();
        GameObject* area = uikit::stretched(background->gameObject(), "TextArea");
        // The area is stretched over its 200-unit parent, so offsets of 10 and -10 leave 180 units
        // for text. The tap and scroll tests depend on that width.
        uikit::rectOf(area)->setOffsetMin({10, 0});
        uikit::rectOf(area)->setOffsetMax({-10, 0});
        area->addComponent<RectMask2D>();
        shown = uikit::stretched(area, "Text")->addComponent<Text>();
        shown->fontSize = 20;
        shown->alignment = TextAnchor::MiddleLeft;
        hint = uikit::stretched(area, "Placeholder")->addComponent<Text>();
        hint->setText("Enter code");
        // The field is told which Text shows its content and which shows the hint; both are
        // children of the masked area, so text beyond it is clipped.
        field->textComponent = Handle<Text>(shown);
        field->placeholder = Handle<Text>(hint);
        field->onValueChanged().addListener([this](std::string v) { changes.push_back(v); });
        field->onEndEdit().addListener([this](std::string v) { ends.push_back(v); });
        field->onSubmit().addListener([this](std::string v) { submits.push_back(v); });
        // One frame passes so that the new components have started before a test sends input.
        step();
    }

    void TearDown() override {
        // The listeners write into this fixture, which goes before the engine does.
        if (field != nullptr) field->deactivateInputField();
        UiTest::TearDown();
    }

    // Taps the centre of the field as a player would, instead of calling activateInputField(), so
    // the caret is also placed by the tap.
    void focus() {
        events->tapOn(uikit::rectOf(field->gameObject()));
        step();
    }
    // The whole string is queued as one run and handled in one frame, which is why a single change
    // event is expected for each call.
    void type(const std::string& text) {
        Input::queueText(text);
        step();
    }
    // Press and repeats land in one frame and the release in the next, so the key is up again
    // before another press. With repeats = 1 an editing key acts twice.
    void press(KeyCode key, int repeats = 0) {
        Input::queueKey(key, true);
        for (int i = 0; i < repeats; ++i)
            Input::queueKeyRepeat(key);
        step();
        Input::queueKey(key, false);
        step();
    }
    // The screen point of a boundary of the text: `units` from the text's left edge.
    Vector2 textPoint(float units) const {
        Vector2 centre = RectTransformUtility::screenCenterOf(shown->rectTransform());
        // The left edge is half the width before the centre: in the unscrolled 180-unit area, 14
        // units from the edge is centre.x - 90 + 14.
        return {centre.x - shown->rectTransform()->rect().width / 2 + units, centre.y};
    }
};

TEST_F(InputFieldTest, TypingAndTheEditingKeysChangeTheTextAtTheCaret) {
    type("ignored");
    EXPECT_EQ(field->text(), "") << "an unfocused field takes no typing";
    focus();
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    type("abc");
    EXPECT_EQ(shown->text(), "abc");
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    press(KeyCode::Left, 1); // held: the repeat moves once more
    // The caret stood at 3 after "abc"; Left and its repeat took it to 1, so X goes between a and
    // b and the caret ends at 2.
    type("X");
    EXPECT_EQ(field->text(), "aXbc");
    EXPECT_EQ(field->caretPosition(), 2);
    press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "abc");
    // Backspace removed the X and left the caret at 1, so Delete takes the b after it and leaves
    // "ac".
    press(KeyCode::Delete);
    EXPECT_EQ(field->text(), "ac");
    press(KeyCode::Home);
    press(KeyCode::Backspace); // nothing before the caret
    // Home put the caret at 0, where Backspace has no effect, so Delete removes the a.
    press(KeyCode::Delete);
    EXPECT_EQ(field->text(), "c");
    press(KeyCode::End);
    type("d\te\nf");
    EXPECT_EQ(field->text(), "cdef") << "control characters are never taken";
    type("é€");
    EXPECT_EQ(field->text(), "cdefé€");
    // The two added characters take two and three bytes in UTF-8, so a byte count would give 9
    // here.
    EXPECT_EQ(field->caretPosition(), 6) << "positions count code points";
    // One entry for each real change. The ignored typing, the caret moves and the Backspace at the
    // start add nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", "aXbc", "abc", "ac", "c", "cdef", "cdefé€"}));
}

TEST_F(InputFieldTest, LimitAndValidatorShapeWhatIsTaken) {
    field->characterLimit = 6;
    // The validator sees one character at a time and returns the one to insert, or 0 to drop it.
    // This one raises lower-case letters, keeps capitals and digits and drops the rest.
    field->onValidateInput = [](const std::u32string&, int, char32_t c) -> char32_t {
        if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
        return (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ? c : 0;
    };
    focus();
    type("ab-c 12!345"); // a paste arrives as one run
    // The dash, the space and the exclamation mark are dropped without using up the limit: A, B,
    // C, 1, 2 and 3 fill the six places, and 4 and 5 no longer fit.
    EXPECT_EQ(field->text(), "ABC123");
    field->setText("toolongtext");
    EXPECT_EQ(field->text(), "toolon") << "set text is cut to the limit but not validated";
}

TEST_F(InputFieldTest, ReturnSubmitsAndAPressElsewhereLetsGo) {
    focus();
    type("abc");
    press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    // Return fires both submit and end-edit, once each.
    EXPECT_EQ(submits, std::vector<std::string>{"abc"});
    EXPECT_EQ(ends, std::vector<std::string>{"abc"});

    focus();
    events->tap({20, 20}); // empty space
    step();
    EXPECT_FALSE(field->isFocused());
    // Letting go by a press elsewhere ends the edit without submitting, so only the end-edit count
    // rises.
    EXPECT_EQ(submits.size(), 1u);
    EXPECT_EQ(ends.size(), 2u);
    type("z");
    EXPECT_EQ(field->text(), "abc");

    focus();
    field->gameObject()->setActive(false);
    EXPECT_FALSE(field->isFocused()) << "a hidden field lets go";
    EXPECT_FALSE(Input::textInputActive());
}

TEST_F(InputFieldTest, OneFieldHasTheFocusAtATime) {
    Image* other = uikit::image(canvas, "Other", {0, -200}, {200, 60});
    auto* second = other->gameObject()->addComponent<InputField>();
    focus();
    // Activating the second field takes the focus from the first directly, with no step between.
    // Text input must stay on through the handover.
    second->activateInputField();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(InputField::focused(), second);
    EXPECT_TRUE(Input::textInputActive());
}

TEST_F(InputFieldTest, ATapPutsTheCaretAtTheNearestBoundaryAndTheCaretBlinks) {
    field->setText("abcdef");
    focus();
    // The tap lands 90 units into the 180-unit area while the six characters end at 60, so the
    // nearest boundary is the last one.
    EXPECT_EQ(field->caretPosition(), 6) << "the tap on the field's centre lies past the text's end";
    events->tap(textPoint(14)); // between b (10..20) and c: nearer 10
    step();
    EXPECT_EQ(field->caretPosition(), 1);
    events->tap(textPoint(170)); // inside the field, past the text
    step();
    EXPECT_EQ(field->caretPosition(), 6);

    ASSERT_NE(field->caret.get(), nullptr);
    RectTransform* mark = field->caret->rectTransform();
    // Six characters of 10 units put the caret mark at 60, measured from the start of the text.
    EXPECT_FLOAT_EQ(mark->anchoredPosition().x, 60);
    EXPECT_TRUE(field->caretShown());
    step(40); // past half a blink
    EXPECT_FALSE(field->caretShown());
    // The unlit caret is made transparent and its object stays active; only losing the focus
    // switches the object off, as checked at the end.
    EXPECT_FLOAT_EQ(field->caret->color().a, 0);
    type("g");
    EXPECT_TRUE(field->caretShown()) << "typing lights the caret again";
    field->deactivateInputField();
    step();
    EXPECT_FALSE(field->caret->gameObject()->activeSelf());
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInView) {
    focus();
    type("abcdefghijklmnopqrstuvwxyz"); // 260 units in a 180-unit area
    RectTransform* rect = shown->rectTransform();
    // The mark's position is relative to the text, which itself moves when scrolled. Adding the
    // text's left offset gives the caret's place within the visible area.
    const float caretX = field->caret->rectTransform()->anchoredPosition().x + rect->offsetMin().x;
    EXPECT_LE(caretX, 180.0f);
    // The caret is at 260 within the text, so the text must have moved left by at least 80 to show
    // it, and by less than 90 for it to stay near the right edge.
    EXPECT_GT(caretX, 170.0f);
    press(KeyCode::Home);
    EXPECT_FLOAT_EQ(rect->offsetMin().x, 0) << "back at the start the text is not scrolled";
    field->setText("ab");
    step();
    // Shorter text that fits the area must not keep an old scroll offset.
    EXPECT_FLOAT_EQ(rect->offsetMin().x, 0);
}

} // namespace
