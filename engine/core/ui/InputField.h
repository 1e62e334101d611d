#pragma once
// A one-line text field. A tap focuses it and puts the caret at the character tapped; while it has
// the focus it takes the frame's typing (Input::textInput): typed and pasted text goes in at the
// caret, Backspace and Delete remove a character either side, Left, Right, Home and End move the
// caret, Return submits and lets go. A press anywhere else, or disabling it, lets go too. Only
// one field has the focus at a time; while one has it the back end keeps the platform's text
// input (input method, on-screen keyboard) on.
//
// The field shows its text in textComponent (rich text off, so a typed "<b>" stays as typed),
// the placeholder while it is empty, and a blinking caret, which it makes beside the text when
// none is given. A text wider than the field scrolls so the caret stays in view.
//
// Positions and limits count code points; control characters and line breaks are never taken.

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/Vector.h"
#include "engine/core/ui/Selectable.h"
#include "engine/core/ui/TextAnchor.h"
#include "engine/core/ui/UIEvent.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class EventSystem;
class Image;
class Text;

class InputField : public Selectable, public PointerClickHandler {
public:
    // Decides each typed character: the character to put in (the same or another), or 0 to drop
    // it. Gets the text as it is and the position the character would take.
    using Validator = std::function<char32_t(const std::u32string& text, int position, char32_t added)>;

    Handle<Text> textComponent;
    Handle<Text> placeholder;
    Handle<Image> caret;
    int characterLimit = 0;       // 0: no limit
    float caretBlinkRate = 0.85f; // blinks a second; 0 keeps it lit
    float caretWidth = 3;
    Color caretColor{0.17f, 0.11f, 0.23f, 1};
    Validator onValidateInput;

    UIEvent<std::string>& onValueChanged() { return onValueChanged_; }
    // When the field lets go, with the text it holds; onSubmit first when Return let it go.
    UIEvent<std::string>& onEndEdit() { return onEndEdit_; }
    UIEvent<std::string>& onSubmit() { return onSubmit_; }

    std::string text() const;
    // Cut to the limit; tells onValueChanged when the text changes. The caret keeps its place
    // where it can.
    void setText(std::string_view utf8);
    void setTextWithoutNotify(std::string_view utf8);

    bool isFocused() const;
    void activateInputField();
    void deactivateInputField();
    static InputField* focused();

    int caretPosition() const { return caret_; }
    void setCaretPosition(int position);
    // Whether the caret is drawn this frame (focused, and lit in its blink).
    bool caretShown() const;

    void onPointerClick(PointerEventData& event) override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

private:
    bool insert(std::u32string_view typed);
    bool eraseBefore();
    bool eraseAfter();
    void applyKey(KeyCode key, bool& changed, bool& submitted);
    void changed();
    void endEdit(bool submitted);
    void refresh();
    void ensureCaret();
    // Canvas units from the start of the text to the boundary before code point `index`.
    float advanceTo(int index) const;
    int nearestBoundary(float localX) const;

    std::u32string chars_;
    int caret_ = 0;
    float blinkStart_ = 0;
    float scroll_ = 0;
    uint64_t focusFrame_ = 0;
    bool placed_ = false;
    Vector2 baseOffsetMin_{0, 0};
    Vector2 baseOffsetMax_{0, 0};
    TextAnchor baseAlignment_ = TextAnchor::MiddleLeft;
    Handle<EventSystem> pressSource_;
    int pressToken_ = 0;

    UIEvent<std::string> onValueChanged_;
    UIEvent<std::string> onEndEdit_;
    UIEvent<std::string> onSubmit_;
};

} // namespace engine
