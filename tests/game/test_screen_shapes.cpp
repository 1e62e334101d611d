// The game in windows of other shapes than the 9:16 it is drawn for, on the game's real scenes: a
// tall phone (19.5:9, drawn at half size) and a landscape window, which gets bars round a 9:16
// screen. The track's ends, the hero pick's panel, the options, the board and their buttons all
// stay on the screen.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Screen.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/RectMask2D.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "gameplay/puzzle/BezierSpline.h"
#include "gameplay/puzzle/Puzzle.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/support/RealScenes.h"
#include "ui/menu/MenuController.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using testsupport::RealScenes;
using testsupport::RealSceneTest;

namespace {

struct Shape {
    const char* name;
    int width;
    int height;
};

// 866 x 1876 at half size, the same shape; and a landscape window.
const Shape kShapes[] = {{"tall", 433, 938}, {"landscape", 800, 450}};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name << " " << shape.width << " x " << shape.height;
}

struct Box {
    float left, bottom, right, top;
};

Box boxOf(const engine::GameObject* object) {
    const auto corners = object->getComponent<engine::RectTransform>()->worldCorners();
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    return b;
}

bool within(const Box& inner, const Box& outer, float slack = 1) {
    return inner.left >= outer.left - slack && inner.right <= outer.right + slack &&
           inner.bottom >= outer.bottom - slack && inner.top <= outer.top + slack;
}

Box screenBox() {
    return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

bool overlaps(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// The names of the texts and buttons under `root` that a player sees cut off by the screen's
// edge. What waits wholly off the screen (a prompt before it slides in) is not seen; what a mask
// clips (a list scrolled past its view) only counts by its mask.
void collectCutOff(const engine::GameObject* object, std::vector<std::string>& out) {
    if (!object->activeInHierarchy()) return;
    if (const auto* group = object->getComponent<engine::CanvasGroup>(); group && group->alpha <= 0) return;
    const bool shown = object->getComponent<engine::Text>() || object->getComponent<engine::Button>();
    const auto* rect = object->getComponent<engine::RectTransform>();
    if (shown && rect && rect->rect().width > 0) {
        const Box box = boxOf(object);
        if (overlaps(box, screenBox()) && !within(box, screenBox())) out.push_back(object->name());
    }
    if (object->getComponent<engine::RectMask2D>()) return;
    for (size_t i = 0; i < object->childCount(); ++i)
        collectCutOff(object->child(i), out);
}

// A returning player past the guild's first steps, on the title and then at the board.
class ReturningPlayerTest : public RealSceneTest {
protected:
    void onTheTitle() {
        bootAsReturningPlayer("hero_ranger_1", [] {
            for (TutorialStep done : {TutorialStep::QuestGuild, TutorialStep::FirstQuest,
                                      TutorialStep::TheWilds, TutorialStep::Campfire})
                TutorialProgress::CompleteTutorialStep(done);
        });
    }
    void toTheBoard() {
        press("PlayButton");
        for (int i = 0; i < 300 && !MenuController::panelIsShowing("QuestPanel"); ++i)
            step();
        ASSERT_TRUE(MenuController::panelIsShowing("QuestPanel"));
        step(80);
    }
};

class ScreenShapeTest : public ReturningPlayerTest, public ::testing::WithParamInterface<Shape> {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.width = GetParam().width;
        o.height = GetParam().height;
        return o;
    }
    std::string golden(const char* screen) const {
        return std::string("shape_") + GetParam().name + "_" + screen;
    }

    void expectOnScreen(std::string_view rootName) {
        engine::GameObject* root = find(rootName);
        ASSERT_NE(root, nullptr) << rootName;
        EXPECT_TRUE(within(boxOf(root), screenBox())) << rootName << " leaves the screen";
        std::vector<std::string> off;
        collectCutOff(root, off);
        EXPECT_TRUE(off.empty()) << rootName << ": " << ::testing::PrintToString(off)
                                 << " cut off at the edge";
    }

    static Puzzle* livePuzzle() {
        for (Puzzle* p : engine::findObjectsOfType<Puzzle>())
            if (p->gameObject()->activeInHierarchy()) return p;
        return nullptr;
    }
};

TEST_P(ScreenShapeTest, TheGameFillsTheWindowOrSitsBetweenBars) {
    boot();
    const engine::RectInt area = engine::Screen::areaInOutput();
    if (GetParam().width > GetParam().height) {
        EXPECT_EQ(area.height, GetParam().height);
        EXPECT_NEAR(area.width, area.height * 9.0f / 16.0f, 0.5f) << "a 9:16 screen, to the pixel";
        EXPECT_EQ(area.x, (GetParam().width - area.width) / 2);
    } else {
        EXPECT_EQ(area, (engine::RectInt{0, 0, GetParam().width, GetParam().height}));
    }
}

TEST_P(ScreenShapeTest, TheHeroPickKeepsItsTitleAndButtonOnItsPanel) {
    boot();
    step(90);
    ASSERT_NE(find("ChooseButton"), nullptr);
    const Box panel = boxOf(find("Backing"));
    for (const char* part : {"ChooseTitle", "ChooseButton", "PreviousHero", "NextHero", "SwipeHint"})
        EXPECT_TRUE(within(boxOf(find(part)), panel)) << part << " is not on the panel";
    expectOnScreen("FitoutPanel");
    expectGolden(golden("hero_pick"));
}

TEST_P(ScreenShapeTest, TheTrainingFightShowsBothEndsOfTheTrack) {
    boot();
    step(90);
    press("ChooseButton");
    step(120);
    Puzzle* puzzle = livePuzzle();
    ASSERT_NE(puzzle, nullptr);
    engine::Camera* camera = engine::Camera::main();
    // The ends with the track's outline round them (half its width beyond the spline).
    for (float t : {0.0f, 1.0f}) {
        const engine::Vector3 end = puzzle->spline.get()->GetPoint(t);
        const float outward = t == 0 ? -0.46f : 0.46f;
        const engine::Vector3 edge = camera->worldToScreenPoint({end.x + outward, end.y, end.z});
        EXPECT_GE(edge.x, 0) << "t = " << t;
        EXPECT_LE(edge.x, engine::Screen::width()) << "t = " << t;
    }
    expectOnScreen("GameViewPanel");
    expectGolden(golden("fight"));
}

TEST_P(ScreenShapeTest, TheOptionsAndTheBoardKeepTheirButtonsOnScreen) {
    ASSERT_NO_FATAL_FAILURE(onTheTitle());
    press("OptionsButton");
    step(40);
    ASSERT_TRUE(MenuController::panelIsShowing("OptionsMenu"));
    expectOnScreen("OptionsMenu");
    expectGolden(golden("options"));
    press("CloseButton");
    step(40);

    ASSERT_NO_FATAL_FAILURE(toTheBoard());
    expectOnScreen("QuestPanel");
    expectOnScreen("CloseButtonGraphic");
    expectGolden(golden("board"));
}

// The friends button, when the build turns the social log-in on, joins the board's bottom bar.
class FriendsButtonTest : public ReturningPlayerTest {
protected:
    RealScenes::Options options() const override {
        RealScenes::Options o;
        o.buildFlags = {"-enable facebook login", "yes"};
        return o;
    }
};

TEST_F(FriendsButtonTest, TheBoardsBottomBarKeepsTheFriendsButtonOnScreen) {
    ASSERT_NO_FATAL_FAILURE(onTheTitle());
    ASSERT_NO_FATAL_FAILURE(toTheBoard());
    ASSERT_NE(find("FacebookButton"), nullptr);
    const Box bar = boxOf(find("BottomButtons"));
    for (const char* button : {"ShopButton", "CharacterButton", "OptionsButton", "FacebookButton"}) {
        const Box b = boxOf(find(button));
        EXPECT_TRUE(within(b, bar) && within(b, screenBox())) << button;
    }
    expectGolden("quest_board_friends_en");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
