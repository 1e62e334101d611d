// A text of any length (a server's name of a hundred thousand letters) is laid out and drawn in
// a frame's time: only its first few thousand characters are ever laid out.

#include "RenderTestFixture.h"
#include "UiKit.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/TextLayout.h"
#include "engine/core/render/Unicode.h"
#include "tests/engine/ThreadCpuTime.h"

#include <chrono>

namespace {

using namespace engine;
using LongText = rendertest::RenderTest;

std::string unbroken(size_t letters) {
    std::string text;
    while (text.size() < letters)
        text += "Zoë";
    return text;
}

} // namespace

TEST_F(LongText, AHugeUnbrokenTextTakesAFrameNotMinutes) {
    GameObject::create("Camera")->addComponent<Camera>();
    GameObject* canvas = uikit::canvas();
    Text* label = uikit::text(canvas, "Name", "", {0, 200}, {300, 60}, 28);
    label->resizeTextForBestFit = true;
    step();
    double longest = 0;
    for (const std::string& content :
         {unbroken(100000), std::string(100000, 'w') + "\n" + unbroken(100000)}) {
        label->setText(content);
        const double started = enginetest::threadCpuSeconds();
        step();
        longest = std::max(longest, enginetest::threadCpuSeconds() - started);
    }
    EXPECT_LT(longest, 0.1);
    RecordProperty("longest_frame_ms", static_cast<int>(longest * 1000));

    const TextLayoutResult cut = layoutText(FontService::active(), unbroken(100000), {});
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_EQ(unicode::countCodePoints(cut.text.plain), kMaxLaidOutCodePoints);
    const std::string shortText = unbroken(300);
    EXPECT_EQ(layoutText(FontService::active(), shortText, {}).text.plain, shortText)
        << "short texts stay whole";
}
