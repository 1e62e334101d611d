/*
 * Holds the typed text as code points and redraws a text component and a caret image from it.
 * Focus is a single handle shared by all fields, and a field takes it through activateInputField,
 * which first makes the previous holder let go. While focused, update feeds the frame's typing to
 * insert and applyKey, reports any change, then either ends the edit or redraws. Edits keep caret_
 * between 0 and the length of chars_, and refresh turns the two into shown text, scroll and caret
 * position.
 */
#include "engine/core/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/render/Font.h"
#include "engine/core/render/FontService.h"
#include "engine/core/render/Unicode.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RectTransformUtility.h"
#include "engine/core/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Handle<InputField>& focusedField() {
    static Handle<InputField> field;
    return field;
}

std::u32string decodeAll(std::string_view utf8) {
    std::u32string out;
    for (size_t pos = 0; pos < utf8.size();)
        out.push_back(unicode::decode(utf8, pos));
    return out;
}

std::string encodeAll(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars)
        unicode::append(out, c);
    return out;
}

// Covers the C0 and C1 ranges with DEL, plus the Unicode line and paragraph separators, so a tab
// (0x09) or newline (0x0A) is refused.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

// A null object gives false, so a press with nothing under it counts as outside the field.
bool isAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Falls back to 1 for a missing rect or a scale near zero, because advanceTo divides by the
// result.
float scaleOf(const RectTransform* rect) {
    const float s = rect != nullptr ? std::fabs(rect->lossyScale().y) : 1.0f;
    return s > 0.0001f ? s : 1.0f;
}

} // namespace

std::string InputField::text() const {
    return encodeAll(chars_);
}

// Compares after filtering and cutting: with a limit of 3, setting "abcd" over "abc" raises no
// event.
void InputField::setText(std::string_view utf8) {
    const std::u32string before = chars_;
    setTextWithoutNotify(utf8);
    if (chars_ != before) onValueChanged_.invoke(text());
}

// Control characters are dropped before the limit is applied, so they use up none of it. The caret
// must end up within the text, since insert and the erase methods index with it.
void InputField::setTextWithoutNotify(std::string_view utf8) {
    chars_.clear();
    for (char32_t c : decodeAll(utf8))
        if (!isControl(c)) chars_.push_back(c);
    if (characterLimit > 0 && static_cast<int>(chars_.size()) > characterLimit) chars_.resize(characterLimit);
    caret_ = std::min(caret_, static_cast<int>(chars_.size()));
    refresh();
}

bool InputField::isFocused() const {
    return focusedField().get() == this;
}

InputField* InputField::focused() {
    return focusedField().get();
}

// The old holder has to let go before the handle is replaced. deactivateInputField does nothing
// for a field without the focus, so in the other order the old one would miss its onEndEdit and
// stay connected to the press event.
void InputField::activateInputField() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    if (isFocused()) return;
    if (InputField* other = focused()) other->deactivateInputField();
    focusedField() = Handle<InputField>(this);
    focusFrame_ = Time::frameCount();
    caret_ = static_cast<int>(chars_.size());
    blinkStart_ = Time::unscaledTime();
    Input::setTextInputActive(true);
    if (EventSystem* events = EventSystem::current()) {
        pressSource_ = Handle<EventSystem>(events);
        Handle<InputField> self(this);
        pressToken_ = events->pressed.connect([self](GameObject* under) {
            InputField* field = self.get();
            if (field != nullptr && field->isFocused() && !isAncestorOrSelf(field->gameObject(), under))
                field->deactivateInputField();
        });
    }
    refresh();
}

void InputField::deactivateInputField() {
    if (!isFocused()) return;
    endEdit(false);
}

// Focus is given up before the callbacks run, so a handler can focus this or another field without
// this call undoing it. The text is copied once, so onEndEdit gets the same value as onSubmit even
// if the submit handler clears the field.
void InputField::endEdit(bool submitted) {
    focusedField() = {};
    Input::setTextInputActive(false);
    if (EventSystem* events = pressSource_.get()) events->pressed.disconnect(pressToken_);
    pressSource_ = {};
    pressToken_ = 0;
    refresh();
    const std::string value = text();
    if (submitted) onSubmit_.invoke(value);
    onEndEdit_.invoke(value);
}

void InputField::setCaretPosition(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(chars_.size()));
    blinkStart_ = Time::unscaledTime();
    refresh();
}

// Lit for the first half of each period: at 0.85 blinks a second that is about 0.59 s of every
// 1.18 s. Resetting blinkStart_ therefore lights the caret at once.
bool InputField::caretShown() const {
    if (!isFocused()) return false;
    if (caretBlinkRate <= 0) return true;
    const float period = 1.0f / caretBlinkRate;
    return std::fmod(Time::unscaledTime() - blinkStart_, period) < period * 0.5f;
}

// Activation puts the caret at the end and the tap position then replaces it. If the field already
// has the focus, activation returns early and just the caret moves.
void InputField::onPointerClick(PointerEventData& event) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    activateInputField();
    if (!isFocused()) return;
    Text* shown = textComponent.get();
    if (shown == nullptr) return;
    const Vector2 local =
        RectTransformUtility::screenPointToLocalPointInRectangle(shown->rectTransform(), event.position);
    const Rect r = shown->rectTransform()->rect();
    setCaretPosition(nearestBoundary(local.x - r.xMin()));
}

void InputField::onDisable() {
    Selectable::onDisable();
    deactivateInputField();
}

// Releases the shared focus and the press connection directly instead of through endEdit, so no
// handler runs and no text or caret object is touched from here.
void InputField::onDestroy() {
    if (isFocused()) {
        focusedField() = {};
        Input::setTextInputActive(false);
        if (EventSystem* events = pressSource_.get()) events->pressed.disconnect(pressToken_);
    }
}

// Events are taken in order and those after a Return are dropped. However many edits a frame
// brings, they raise onValueChanged once, ahead of onSubmit and onEndEdit. Without typing it still
// refreshes, to redraw the blink.
void InputField::update() {
    Selectable::update();
    if (!isFocused()) return;
    // The typing of the frame that focused the field was meant for whatever had the focus before.
    if (focusFrame_ == Time::frameCount()) {
        refresh();
        return;
    }
    bool didChange = false;
    bool submitted = false;
    for (const TextInputEvent& typed : Input::textInput()) {
        if (typed.kind == TextInputEvent::Kind::Text)
            didChange |= insert(decodeAll(typed.text));
        else
            applyKey(typed.key, didChange, submitted);
        if (submitted) break;
    }
    if (didChange) changed();
    if (submitted)
        endEdit(true);
    else
        refresh();
}

// The flags are raised but not lowered, so a key that changes nothing cannot hide an earlier edit.
// Left and Right may ask for a position out of range, which setCaretPosition clamps.
void InputField::applyKey(KeyCode key, bool& didChange, bool& submitted) {
    switch (key) {
    case KeyCode::Backspace:
        didChange |= eraseBefore();
        break;
    case KeyCode::Delete:
        didChange |= eraseAfter();
        break;
    case KeyCode::Left:
        setCaretPosition(caret_ - 1);
        break;
    case KeyCode::Right:
        setCaretPosition(caret_ + 1);
        break;
    case KeyCode::Home:
        setCaretPosition(0);
        break;
    case KeyCode::End:
        setCaretPosition(static_cast<int>(chars_.size()));
        break;
    case KeyCode::Return:
        submitted = true;
        break;
    default:
        break;
    }
}

// The limit is tested before the validator is asked: with a limit of 5 and "abc" in place, pasting
// "xyz" takes x and y. The validator sees the characters this paste has already put in.
bool InputField::insert(std::u32string_view typed) {
    bool any = false;
    for (char32_t c : typed) {
        if (isControl(c)) continue;
        if (characterLimit > 0 && static_cast<int>(chars_.size()) >= characterLimit) break;
        if (onValidateInput) c = onValidateInput(chars_, caret_, c);
        // Tested again because the validator may have returned a control character.
        if (c == 0 || isControl(c)) continue;
        chars_.insert(chars_.begin() + caret_, c);
        ++caret_;
        any = true;
    }
    if (any) blinkStart_ = Time::unscaledTime();
    return any;
}

bool InputField::eraseBefore() {
    if (caret_ <= 0) return false;
    chars_.erase(chars_.begin() + (caret_ - 1));
    --caret_;
    blinkStart_ = Time::unscaledTime();
    return true;
}

bool InputField::eraseAfter() {
    if (caret_ >= static_cast<int>(chars_.size())) return false;
    chars_.erase(chars_.begin() + caret_);
    blinkStart_ = Time::unscaledTime();
    return true;
}

void InputField::changed() {
    refresh();
    onValueChanged_.invoke(text());
}

// Measures at the scaled pixel size and divides back to canvas units: font size 20 at scale 1.5 is
// measured at 30 pixels, and a result of 90 becomes 60.
float InputField::advanceTo(int index) const {
    const Text* shown = textComponent.get();
    if (shown == nullptr || index <= 0) return 0;
    const float scale = scaleOf(shown->rectTransform());
    FontRequest request;
    request.font = shown->font ? shown->font.get() : Font::defaultFont().get();
    request.style = shown->fontStyle;
    request.pixelSize = std::max(1, static_cast<int>(std::lround(shown->fontSize * scale)));
    const std::string prefix = encodeAll(std::u32string_view(chars_).substr(0, static_cast<size_t>(index)));
    return FontService::active().measure(prefix, request) / scale;
}

// Takes off the alignment shift that refresh also computes: width 200, text 100 and a fraction of
// 0.5 give an origin of 50, so a tap at 75 is 25 into the text. Scroll needs no correction, as
// refresh moves the text's own rect. On a tie the earlier boundary wins.
int InputField::nearestBoundary(float localX) const {
    // localX is measured from the text's left edge as it is drawn now.
    const Text* shown = textComponent.get();
    if (shown == nullptr) return static_cast<int>(chars_.size());
    const float width = shown->rectTransform()->rect().width;
    const float full = advanceTo(static_cast<int>(chars_.size()));
    const float origin = (width - full) * horizontalFraction(shown->alignment);
    const float x = localX - origin;
    int best = 0;
    float bestDistance = std::fabs(x);
    for (int i = 1; i <= static_cast<int>(chars_.size()); ++i) {
        const float d = std::fabs(advanceTo(i) - x);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// The caret is a child of the text, so it moves with the scroll. Its left-edge anchor lets refresh
// place it by distance from that edge.
void InputField::ensureCaret() {
    if (caret.get() != nullptr) return;
    Text* shown = textComponent.get();
    if (shown == nullptr) return;
    GameObject* object = GameObject::create("Caret", shown->gameObject());
    auto* rect = object->addComponent<RectTransform>();
    rect->setAnchors({0, 0.5f}, {0, 0.5f});
    rect->setPivot({0.5f, 0.5f});
    auto* image = object->addComponent<Image>();
    image->raycastTarget = false;
    caret = Handle<Image>(image);
}

void InputField::refresh() {
    Text* shown = textComponent.get();
    if (shown != nullptr) {
        shown->supportRichText = false;
        shown->setText(text());
    }
    if (Text* hint = placeholder.get()) hint->gameObject()->setActive(chars_.empty());
    if (shown == nullptr) return;

    RectTransform* rect = shown->rectTransform();
    // Remembers the unscrolled placement once. Reading the offsets again later would add the
    // scroll to itself at each refresh.
    if (!placed_) {
        placed_ = true;
        baseOffsetMin_ = rect->offsetMin();
        baseOffsetMax_ = rect->offsetMax();
        baseAlignment_ = shown->alignment;
    }
    shown->horizontalOverflow = HorizontalWrapMode::Overflow;
    const float width = rect->rect().width;
    const float full = advanceTo(static_cast<int>(chars_.size()));
    const float at = advanceTo(caret_);
    // Scroll only as far as it takes to keep the caret in view, and never past the text's end.
    if (full <= width) {
        scroll_ = 0;
    } else {
        // With width 100, text 150, caret at 120 and caretWidth 3, a scroll of 0 rises to 23,
        // which leaves the caret at 97. The second clamp caps the scroll at 53.
        scroll_ = std::clamp(scroll_, at - width + caretWidth, at);
        scroll_ = std::clamp(scroll_, 0.0f, full - width + caretWidth);
    }
    // An overflowing text is drawn from its start, whatever its alignment, then scrolled.
    shown->alignment =
        full <= width ? baseAlignment_ : static_cast<TextAnchor>(static_cast<int>(baseAlignment_) / 3 * 3);
    // Dividing by 3 and multiplying back took an overflowing text's anchor to the first of its row
    // of three (5 becomes 3), so the origin has to be worked out from the new alignment.
    const float origin = (width - full) * horizontalFraction(shown->alignment);
    rect->setOffsetMin({baseOffsetMin_.x - scroll_, baseOffsetMin_.y});
    rect->setOffsetMax({baseOffsetMax_.x - scroll_, baseOffsetMax_.y});

    if (isFocused()) ensureCaret();
    Image* mark = caret.get();
    if (mark == nullptr) return;
    Color lit = caretColor;
    if (!caretShown()) lit.a = 0;
    mark->setColor(lit);
    mark->gameObject()->setActive(isFocused());
    RectTransform* markRect = mark->rectTransform();
    markRect->setSizeDelta({caretWidth, static_cast<float>(shown->fontSize) * 1.15f});
    markRect->setAnchoredPosition({origin + at, 0});
}

} // namespace engine
