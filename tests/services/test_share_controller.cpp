/*
 * Captures a small drawn card into the documents folder and passes it on through a recording share
 * sheet, checking the pixels, the file format, the shared text and the error path. The fixture
 * installs a software renderer, builds the card from a camera and a canvas, and keeps both hidden
 * except during a capture. A capture answers through a callback that may come some steps later, so
 * the answer is kept in the fixture. Sharing attaches whatever picture the last capture left on
 * disk, and the share panel loads its preview from the same file, so those tests capture first.
 */
#include "engine/core/render/Camera.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"
#include "engine/core/render/Texture.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/headless/render/SoftwareRenderer.h"
#include "foundation/files/SystemHelper.h"
#include "platform/share/RecordingShareSheet.h"
#include "services/sharing/ShareController.h"
#include "services/sharing/SharePanel.h"
#include "tests/services/ServicesFixture.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/popups/FullScreenErrorPanel.h"

#include <filesystem>
#include <fstream>

namespace {

// The IHDR colour type of a PNG file: 2 colour only, 6 colour and alpha.
int pngColourType(const std::string& path) {
    // The colour type is the byte at offset 25: 8 bytes of signature, 4 of length, 4 of chunk
    // type, 8 of width and height and 1 of bit depth come before it. A missing or shorter file
    // fails the read and gives -1, which matches no colour type.
    std::ifstream in(path, std::ios::binary);
    std::vector<char> head(26);
    in.read(head.data(), 26);
    return in ? static_cast<unsigned char>(head[25]) : -1;
}

class ShareTest : public servicestest::ServicesTest {
protected:
    ShareTest() {
        engine::Screen::reset();
        // The renderer has to be made and installed before the camera and the canvas that draw
        // with it.
        renderer = engine::headless::makeSoftwareRenderer(540, 960);
        engine::RenderSystem::install(engine, *renderer);
        engine::GameObject::create("ShareController")->addComponent<ShareController>();
        ShareController::useShareSheet(sheet);
        // A card: a camera drawing a canvas with a gold square on a blue ground.
        auto* cardObject = engine::GameObject::create("Card");
        camera = cardObject->addComponent<engine::Camera>();
        camera->backgroundColor = {0.36f, 0.58f, 0.82f, 1};
        auto* canvasObject = engine::GameObject::create("CardCanvas");
        canvasObject->addComponent<engine::RectTransform>();
        auto* canvas = canvasObject->addComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        auto* square = engine::GameObject::create("Square", canvasObject);
        square->addComponent<engine::RectTransform>()->setSizeDelta({32, 32});
        square->addComponent<engine::Image>()->setColor({1, 0.83f, 0.3f, 1});
        // One step with the card still active lets the canvas and its square settle before they
        // are hidden.
        step();
        cardObject->setActive(false);
        canvasObject->setActive(false);
        card = {cardObject, canvasObject};
    }
    ~ShareTest() override {
        ShareController::useShareSheet(nullptr);
        // Done here because the destructor's body runs before the members are destroyed, so the
        // engine lets go of the renderer while it still exists.
        engine::RenderSystem::uninstall(engine);
    }

    // Shows the card, captures it and hides it again, as the share camera does.
    // The answer may come later (after an error), so it is kept in the fixture.
    std::optional<bool> capture(int size = 64) {
        // Clears the previous answer, so an empty result means that this capture has not answered
        // yet.
        written = std::nullopt;
        for (auto* o : card)
            o->setActive(true);
        ShareController::CaptureScreenshot(camera, size, size, [this](bool ok) { written = ok; });
        // The card may be hidden only after this step, which is the one that draws it.
        step();
        for (auto* o : card)
            o->setActive(false);
        return written;
    }

    std::unique_ptr<engine::headless::SoftwareRenderer> renderer;
    std::shared_ptr<platform::RecordingShareSheet> sheet =
        std::make_shared<platform::RecordingShareSheet>(documents.file("shares.jsonl"));
    engine::Camera* camera = nullptr;
    std::vector<engine::GameObject*> card;
    std::optional<bool> written;
};

TEST_F(ShareTest, TheCardIsCapturedIntoTheDocumentsFolderAndReplacedEachTime) {
    EXPECT_EQ(capture(), true);
    const std::string path = ShareController::CapturePath();
    EXPECT_EQ(path, SystemHelper::documentFilePath("ShareImage.png"));
    std::optional<engine::PixelBuffer> picture = engine::ImageCodec::load(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 64);
    EXPECT_EQ(picture->height, 64);
    // The square is 32 wide in the middle of a 64 pixel picture, so (32, 32) is gold with full
    // red, while (2, 2) shows the background, whose blue is 0.82 * 255, or 209.
    EXPECT_EQ(picture->at(32, 32).r, 255) << "the gold square in the middle";
    EXPECT_EQ(picture->at(2, 2).b, 209) << "the camera's blue around it";
    EXPECT_EQ(pngColourType(path), 2) << "an opaque background gives a picture without alpha";
    EXPECT_TRUE(logged("[ShareController] Capturing complete"));

    // A half transparent background means that alpha has to be stored, so the colour type changes
    // from 2 to 6. The new size shows that the second capture took the place of the first.
    camera->backgroundColor.a = 0.5f;
    EXPECT_EQ(capture(96), true);
    EXPECT_EQ(pngColourType(path), 6);
    EXPECT_EQ(engine::ImageCodec::load(path)->width, 96) << "the file was replaced";
    // No temporary file may be left beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(ShareTest, AFailedWriteShowsTheErrorAndAnswersFalseOnceDismissed) {
    // A directory with something in it now stands where the picture should go, so the file cannot
    // be put there.
    std::filesystem::create_directories(ShareController::CapturePath() + "/blocked");
    // This checks that the optional is empty, not that the answer is false. The false comes only
    // after the error panel has been dismissed, and is compared with the held value further down.
    EXPECT_FALSE(capture()) << "the answer waits for the player";
    EXPECT_TRUE(loggedError("[ShareController] Exception while writing screenshot: "));
    EXPECT_FALSE(logged("[ShareController] Capturing complete"));
    ASSERT_TRUE(stepUntil([this] { return MenuController::panelIsShowing("FullScreenError"); }));
    EXPECT_EQ(popups.error->errorText->text(), "share_image_error");
    popups.error->panelDidTap();
    step(40);
    EXPECT_EQ(written, false);
    std::filesystem::remove_all(ShareController::CapturePath());
}

TEST_F(ShareTest, TheDesktopShareSheetRecordsTheTextTheLinkAndThePicture) {
    // Nothing has been captured yet, so this goes out as plain text. The blank between text and
    // link is added even without a link, hence the space at the end.
    ShareController::ShareScreenshot("Beat level 12!", std::nullopt);
    ASSERT_EQ(sheet->shared().size(), 1u);
    EXPECT_EQ(sheet->shared()[0].text, "Beat level 12! ") << "a missing link leaves a blank";
    EXPECT_EQ(sheet->shared()[0].mimeType, "text/plain");
    ASSERT_EQ(capture(), true);
    ShareController::ShareScreenshot("Beat level 12!", "https://snorvyquest.example/");
    EXPECT_EQ(sheet->shared()[1].text, "Beat level 12! https://snorvyquest.example/");
    EXPECT_EQ(sheet->shared()[1].imagePath, ShareController::CapturePath());
    EXPECT_EQ(sheet->shared()[1].mimeType, "image/png");
    EXPECT_TRUE(logged("[ShareController] ShareScreenshot - shareText: Beat level 12!, shareUrl: "
                       "https://snorvyquest.example/"));
    // The test reads the file through a stream of its own, so the sheet's output has to be flushed
    // first. Two shares make two lines.
    sheet->file().flush();
    std::ifstream lines(documents.file("shares.jsonl"));
    EXPECT_EQ(std::count(std::istreambuf_iterator<char>(lines), std::istreambuf_iterator<char>(), '\n'), 2);
}

TEST_F(ShareTest, ThePanelSharesOneOfItsTextsOnceAndClosesBackToTheCaller) {
    auto* panelObject = engine::GameObject::create("SharePanel");
    auto* panel = panelObject->addComponent<SharePanel>();
    panel->shareImage = engine::GameObject::create("Preview", panelObject)->addComponent<engine::RawImage>();
    // With a single key in each list, the text picked is certain.
    panel->theWildsShareTextLocKeys = {"share_wilds"};
    panel->questGuildShareTextLocKeys = {"share_quest"};
    root.helper->addGroup("GameOverPanel", {});
    root.helper->addGroup("SharePanel", {});

    // No picture yet: the error, then back to the caller.
    MenuController::forceReturnUI("GameOverPanel");
    // A calling panel is set just above, so that there is one to return to when the picture is
    // missing; once it has been used, none is left.
    panel->panelWillMoveIn();
    EXPECT_TRUE(loggedError("[SharePanel] loadShareImage - Share image does not exist at path: "));
    EXPECT_FALSE(root.menu->hasCallingPanel()) << "it returned to the calling panel";

    ASSERT_EQ(capture(), true);
    // The context decides which list the text comes from: true takes the quest texts, false those
    // of the wilds.
    panel->setPanelContext(std::any(true));
    panel->panelWillMoveIn();
    ASSERT_NE(panel->texture, nullptr);
    EXPECT_EQ(panel->shareImage->texture, panel->texture);
    EXPECT_EQ(panel->shareText(), "share_quest") << "the quest card's list";
    panel->setPanelContext(std::any(false));
    EXPECT_EQ(panel->shareText(), "share_wilds");
    panel->theWildsShareTextLocKeys = {""};
    EXPECT_EQ(panel->shareText(), "#SnorvyQuest") << "an empty text";

    panel->shareButtonWasPressed();
    // The panel shares once per showing, so a double press cannot send the picture twice.
    panel->shareButtonWasPressed();
    EXPECT_EQ(sheet->shared().size(), 1u) << "a second press while shown does nothing";
    EXPECT_EQ(sheet->shared()[0].text, "#SnorvyQuest ");
    // The preview's texture is held only while the panel is shown.
    panel->panelDidMoveOut();
    EXPECT_EQ(panel->texture, nullptr);
}

} // namespace
