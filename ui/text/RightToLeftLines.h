#pragma once
// Right-to-left languages (Arabic) in a UI text.
//
// An engine that cannot shape right-to-left text needs the broken lines of a text shown in reverse
// order. Ours shapes Arabic and lays right-to-left lines out from the right in reading order, so
// the reorder keeps the lines where they are and only makes sure the element runs right to left.
// It stays a separate, delayed step so that a burst of refreshes still settles on the last text.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace rightToLeft {

// How long after a refresh the lines are looked at: the element has been laid out by then.
inline constexpr float reorderDelay = 0.1f;

// Sets the element's direction for the current language: right to left, or back to automatic
// when an earlier refresh had set it.
void applyDirection(engine::Text& text, bool rightToLeft);

// The lines of the shown text as the element broke them, in reading order.
std::vector<std::string> shownLines(engine::Text& text);

// The text the element should show for right-to-left lines: with our engine's ordering, the text
// itself. `lineLog`, when set, is told the line count, each line as it is taken and the result.
std::string reorderedText(engine::Text& text, void (*lineLog)(std::string_view) = nullptr);

} // namespace rightToLeft
