// The interface scene as the game builds it: the close button, the please-wait overlay and the
// are-you-sure popup, driven by touches.

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "tests/support/RealScenes.h"
#include "ui/close/CloseButton.h"
#include "ui/close/ConfirmationPrompt.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/PleaseWaitPanel.h"

#include <algorithm>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

struct Box {
    int count = 0;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    engine::Vector2 centre() const { return {(minX + maxX) / 2.0f, (minY + maxY) / 2.0f}; }
};

// Where two frames differ, in screen points (origin bottom left).
Box whereChanged(const engine::PixelBuffer& before, const engine::PixelBuffer& after, int tolerance = 24) {
    Box box;
    for (int row = 0; row < after.height; ++row)
        for (int x = 0; x < after.width; ++x) {
            engine::Color32 p = after.at(x, row), q = before.at(x, row);
            if (std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
                std::abs(p.b - q.b) <= tolerance)
                continue;
            int y = after.height - 1 - row;
            ++box.count;
            box.minX = std::min(box.minX, x);
            box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y);
            box.maxY = std::max(box.maxY, y);
        }
    return box;
}

class RealInterfaceTest : public RealSceneTest {
protected:
    int closePresses = 0;
    void watchCloseButton() {
        engine::GameObject* graphic = find("CloseButtonGraphic");
        ASSERT_NE(graphic, nullptr);
        graphic->getComponent<engine::Button>()->onClick().addListener([this] { ++closePresses; });
    }
};

} // namespace

TEST_F(RealInterfaceTest, ATapWhereTheCloseButtonIsDrawnReachesItAndThePleaseWaitOverlayCoversIt) {
    boot();
    // The title's entrance has played out: only the button changes the frame.
    step(120);
    const engine::PixelBuffer without = game().frame();
    CloseButton::show(true);
    step(2);
    watchCloseButton();

    Box drawn = whereChanged(without, game().frame());
    ASSERT_GT(drawn.count, 1000) << "the close button is not drawn";
    // The top right corner of a 540 x 960 screen, not its centre.
    EXPECT_GT(drawn.minX, 540 / 2);
    EXPECT_GT(drawn.minY, 960 * 3 / 4);
    // A point on the red face, left of the cross.
    const int faceX = drawn.minX + (drawn.maxX - drawn.minX) / 5;
    const int faceRow = 959 - static_cast<int>(drawn.centre().y);
    const engine::Color32 face = game().frame().at(faceX, faceRow);
    tap(drawn.centre().x, drawn.centre().y);
    EXPECT_EQ(closePresses, 1);
    // Closing goes back to the main group: the title screen, shown from the boot on.
    EXPECT_TRUE(MenuController::panelIsShowing("FitoutPanel"));

    // The please-wait overlay draws above the button and takes the taps meant for it.
    CloseButton::show(true);
    PleaseWaitPanel::show();
    step(40);
    EXPECT_TRUE(CloseButton::isShowing());
    tap(drawn.centre().x, drawn.centre().y);
    EXPECT_EQ(closePresses, 1);
    // The overlay dims the button; it does not black it out.
    const engine::Color32 dimmed = game().frame().at(faceX, faceRow);
    EXPECT_LT(dimmed.r, face.r * 3 / 4) << "the close button draws above the overlay";
    EXPECT_GT(dimmed.r, 40) << "the please-wait overlay is opaque";
    expectGolden("please_wait_over_close_button");
    PleaseWaitPanel::hide();
    step(40);
}

TEST_F(RealInterfaceTest, APopupShowsAnswersOnceAndHides) {
    boot();
    int yes = 0, no = 0;
    ConfirmationPrompt::show({"menu_label_quit_confirm", "", [&] { ++yes; }, [&] { ++no; }});
    step(30);
    ASSERT_TRUE(MenuController::panelIsShowing("AreYouSure"));
    engine::GameObject* yesButton = find("YesButton");
    ASSERT_NE(yesButton, nullptr);
    const engine::Vector2 at = RealScenes::screenCentreOf(yesButton->getComponent<engine::RectTransform>());
    // Two quick taps: the second lands while the popup slides out and answers nothing.
    tap(at.x, at.y);
    tap(at.x, at.y);
    step(30);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(MenuController::panelIsShowing("AreYouSure"));
    EXPECT_EQ(find("YesButton"), nullptr);
}

namespace {

template <const char* Language> class PopupGoldenTest : public RealSceneTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.language = Language;
        return o;
    }
    void showQuitConfirmation() {
        boot();
        ConfirmationPrompt::show({"menu_label_quit_confirm", "", [] {}, [] {}});
        step(30);
    }
};

constexpr char kEnglish[] = "English";
constexpr char kArabic[] = "Arabic";
using EnglishPopupTest = PopupGoldenTest<kEnglish>;
using ArabicPopupTest = PopupGoldenTest<kArabic>;

} // namespace

TEST_F(EnglishPopupTest, TheQuitConfirmationLooksRight) {
    showQuitConfirmation();
    expectGolden("popup_quit_confirm_en");
}

TEST_F(ArabicPopupTest, TheQuitConfirmationLooksRight) {
    showQuitConfirmation();
    expectGolden("popup_quit_confirm_ar");
}
