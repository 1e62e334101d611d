/*
 * Checks where rectangles, layout groups and text lines end up. Tests build widgets under a
 * canvas, let the layout run through a forced canvas update or rebuild where groups are involved,
 * and compare sizes and corners with values worked out by hand. Anchored rectangles and text lines
 * are read back directly, with no frame in between. Corners are in screen space with y up: index 0
 * is bottom left, 1 top left and 2 top right.
 */
#include "UiTestFixture.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/LayoutRebuilder.h"

using namespace engine;
using enginetest::UiTest;

namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, CanvasCoversTheScreenAtItsScaleFactor) {
    GameObject* c = uikit::canvas();
    auto* scaler = c->addComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    Canvas::forceUpdateCanvases();
    // Width gives 540 / 1080 and height 960 / 1920, both 0.5, so the match setting makes no
    // difference here. The rectangle is in canvas units, 1080 by 1920, while its world corners are
    // in screen pixels.
    EXPECT_FLOAT_EQ(c->getComponent<Canvas>()->scaleFactor(), 0.5f);
    Rect r = uikit::rectOf(c)->rect();
    EXPECT_FLOAT_EQ(r.width, 1080);
    EXPECT_FLOAT_EQ(r.height, 1920);
    auto corners = uikit::rectOf(c)->worldCorners();
    EXPECT_EQ(Vector2(corners[0]), Vector2(0, 0));
    EXPECT_EQ(Vector2(corners[2]), Vector2(540, 960));

    // Match width only: a wider screen keeps the reference width.
    scaler->matchWidthOrHeight = 0;
    // Only the width counts: 540 / 1080 = 0.5, whatever the height is.
    EXPECT_FLOAT_EQ(scaler->factorFor(540, 1200), 0.5f);
    scaler->matchWidthOrHeight = 1;
    // Only the height counts: 1200 / 1920 = 0.625.
    EXPECT_FLOAT_EQ(scaler->factorFor(540, 1200), 0.625f);
}

TEST_F(UiLayout, StretchedRectsFollowTheirParentAtOnce) {
    GameObject* c = uikit::canvas();
    GameObject* panel = uikit::rect(c, "Panel", {0, 0}, {400, 300});
    GameObject* inner = GameObject::create("Inner", panel);
    auto* rt = inner->addComponent<RectTransform>();
    rt->stretchToParent();
    rt->setOffsetMin({10, 20});
    // The upper offset is measured from the parent's top right corner, so negative values move
    // inward: 400 - 10 - 30 = 360 wide and 300 - 20 - 40 = 240 high.
    rt->setOffsetMax({-30, -40});
    EXPECT_EQ(rt->rect().size(), Vector2(360, 240));

    uikit::rectOf(panel)->setSizeDelta({500, 400});
    // Read without a canvas update: anchors and offsets alone decide this size, so no layout pass
    // is needed.
    EXPECT_EQ(rt->rect().size(), Vector2(460, 340));
    auto corners = rt->worldCorners();
    // The panel spans 20..520 x 280..680 on screen; the inner rect keeps its offsets.
    EXPECT_EQ(Vector2(corners[0]), Vector2(30, 300));
    // 520 - 30 = 490 and 680 - 40 = 640.
    EXPECT_EQ(Vector2(corners[2]), Vector2(490, 640));
}

TEST_F(UiLayout, MovingThroughTheTransformUpdatesTheAnchoredPosition) {
    GameObject* c = uikit::canvas();
    GameObject* a = uikit::rect(c, "A", {10, 20}, {50, 50});
    RectTransform* rt = uikit::rectOf(a);
    EXPECT_EQ(Vector2(rt->position()), Vector2(280, 500));
    // Anchored at the canvas centre {270, 480}, the new place becomes {300 - 270, 400 - 480} =
    // {30, -80}.
    rt->setPosition({300, 400, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(30, -80));
    // Reparenting keeps the world place and re-expresses it against the new parent.
    GameObject* b = uikit::rect(c, "B", {-100, -100}, {100, 100});
    a->setParent(b);
    EXPECT_EQ(Vector2(rt->position()), Vector2(300, 400));
    // B has its centre at {170, 380}, so the unchanged world place {300, 400} lies {130, 20} away
    // from it.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(130, 20));
}

TEST_F(UiLayout, VerticalGroupStacksRowsAndTheFitterSizesTheContent) {
    GameObject* c = uikit::canvas();
    // The height of 10 is only a start; the fitter replaces it with what the rows need.
    GameObject* list = uikit::rect(c, "List", {0, 0}, {300, 10});
    auto* group = list->addComponent<VerticalLayoutGroup>();
    group->padding = {5, 5, 10, 10};
    group->spacing = 4;
    // Rows keep their preferred heights instead of stretching into spare room.
    group->childForceExpandHeight = false;
    list->addComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = uikit::rect(list, "Row" + std::to_string(i), {0, 0}, {10, 10});
        // Gives heights of 50, 60 and 70; unequal rows show up a mix-up that equal ones would
        // hide.
        row->addComponent<LayoutElement>()->preferredHeight = 50.0f + 10 * i;
        rows.push_back(uikit::rectOf(row));
    }
    GameObject* ignored = uikit::rect(list, "Badge", {0, 0}, {20, 20});
    // Takes the badge out of the group: it adds nothing to the height and keeps its own 20 by 20.
    ignored->addComponent<LayoutElement>()->ignoreLayout = true;

    LayoutRebuilder::forceRebuildLayoutImmediate(uikit::rectOf(list));
    EXPECT_FLOAT_EQ(uikit::rectOf(list)->rect().height, 10 + 50 + 4 + 60 + 4 + 70 + 10);
    // Each top is the one before plus that row's height and the spacing: 10, then 10 + 50 + 4 =
    // 64, then 64 + 60 + 4 = 128.
    float tops[3] = {10, 64, 128};
    for (int i = 0; i < 3; ++i) {
        // Distance from the list's top edge to the row's top edge, and the row's width.
        float listTop = uikit::rectOf(list)->worldCorners()[1].y;
        float rowTop = rows[i]->worldCorners()[1].y;
        EXPECT_FLOAT_EQ(listTop - rowTop, tops[i]) << i;
        // Rows fill the list's width less the padding of 5 on either side, not the 10 they were
        // made with.
        EXPECT_FLOAT_EQ(rows[i]->rect().width, 290) << i;
        EXPECT_FLOAT_EQ(rows[i]->rect().height, 50.0f + 10 * i) << i;
    }
    EXPECT_EQ(uikit::rectOf(ignored)->rect().size(), Vector2(20, 20));
}

TEST_F(UiLayout, HorizontalGroupSharesSpareRoomByFlexibleWidth) {
    GameObject* c = uikit::canvas();
    GameObject* bar = uikit::rect(c, "Bar", {0, 0}, {400, 50});
    auto* group = bar->addComponent<HorizontalLayoutGroup>();
    // With forced expansion, A would take a share of the spare room too, though it sets no
    // flexible width.
    group->childForceExpandWidth = false;
    auto* a = uikit::rect(bar, "A", {0, 0}, {0, 0})->addComponent<LayoutElement>();
    a->preferredWidth = 100;
    auto* b = uikit::rect(bar, "B", {0, 0}, {0, 0})->addComponent<LayoutElement>();
    b->preferredWidth = 100;
    b->flexibleWidth = 1;
    auto* c2 = uikit::rect(bar, "C", {0, 0}, {0, 0})->addComponent<LayoutElement>();
    c2->preferredWidth = 50;
    c2->flexibleWidth = 3;
    Canvas::forceUpdateCanvases();
    EXPECT_FLOAT_EQ(uikit::rectOf(a->gameObject())->rect().width, 100);
    // The preferred widths add up to 250, which leaves 150 of the 400 px. B and C share it 1 to 3,
    // so they end at 137.5 and 162.5.
    EXPECT_FLOAT_EQ(uikit::rectOf(b->gameObject())->rect().width, 100 + 150 * 0.25f);
    EXPECT_FLOAT_EQ(uikit::rectOf(c2->gameObject())->rect().width, 50 + 150 * 0.75f);
    EXPECT_FLOAT_EQ(uikit::rectOf(c2->gameObject())->rect().height, 50);
}

TEST_F(UiLayout, GridPlacesCellsRowByRow) {
    GameObject* c = uikit::canvas();
    GameObject* grid = uikit::rect(c, "Grid", {0, 0}, {300, 300});
    auto* g = grid->addComponent<GridLayoutGroup>();
    g->cellSize = {80, 40};
    g->spacing = {10, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Wraps after three cells. With the spacing, columns start 90 px apart and rows 45 px apart,
    // so cell 4 is in the second column of the second row, at {90, 45}.
    g->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(uikit::rectOf(uikit::rect(grid, "Cell", {0, 0}, {1, 1})));
    Canvas::forceUpdateCanvases();
    // Measures from the grid's top left corner with y turned to point down, so that later rows
    // have larger values.
    auto topLeft = [&](int i) {
        auto gc = uikit::rectOf(grid)->worldCorners()[1];
        auto cc = cells[i]->worldCorners()[1];
        return Vector2(cc.x - gc.x, gc.y - cc.y);
    };
    EXPECT_EQ(topLeft(0), Vector2(0, 0));
    EXPECT_EQ(topLeft(2), Vector2(180, 0));
    EXPECT_EQ(topLeft(3), Vector2(0, 45));
    EXPECT_EQ(topLeft(4), Vector2(90, 45));
    // The group's cell size wins over the 1 by 1 the cells were created with.
    EXPECT_EQ(cells[4]->rect().size(), Vector2(80, 40));
}

TEST_F(UiLayout, TextReportsItsLinesAfterWrapping) {
    GameObject* c = uikit::canvas();
    // Fixed metrics: each character is half the font size wide, so 10 px per character here.
    Text* t = uikit::text(c, "Label", "", {0, 0}, {100, 200}, 20);
    struct Case {
        const char* text;
        // Index of the first character of each line, so its length is also the expected number of
        // lines.
        std::vector<int> starts;
    };
    // Ten characters fit across 100 px, so "hello world" with its eleven has to break. In the
    // tagged text, "<b>" takes 3 places, "hello" 5, "</b>" 4 and the space 1, which puts "world"
    // at 13.
    const Case cases[] = {
        {"hello world again", {0, 6, 12}}, // breaks after the spaces
        {"abcdefghijklmnop", {0, 10}},     // one long word breaks between letters
        {"one\ntwo", {0, 4}},              // explicit break
        {"<b>hello</b> world", {0, 13}},   // tags count in the indices, not in the width
        {"Снорви снорви", {0, 7}},         // code points, not bytes
        {"", {0}},
    };
    for (const Case& k : cases) {
        t->setText(k.text);
        EXPECT_EQ(t->lineStartIndices(), k.starts) << k.text;
        EXPECT_EQ(t->lineCount(), static_cast<int>(k.starts.size())) << k.text;
    }
    // Lines that do not fit the height are not shown (and not counted).
    t->setText("a b c d e f");
    // Two characters fit across 20 px, so "a b" is too wide and each of the six letters gets its
    // own line.
    uikit::rectOf(t->gameObject())->setSizeDelta({20, 50});
    EXPECT_EQ(t->lineCount(), 2); // 24 px per line: two fit in 50
    t->verticalOverflow = VerticalWrapMode::Overflow;
    // With vertical overflow allowed, the height no longer cuts lines off and all six count.
    EXPECT_EQ(t->lineCount(), 6);
}

TEST_F(UiLayout, TextSizeDrivesTheLayout) {
    GameObject* c = uikit::canvas();
    GameObject* list = uikit::rect(c, "List", {0, 0}, {100, 10});
    auto* group = list->addComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    list->addComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    Text* t = uikit::text(list, "Label", "aaaa bbbb cccc", {0, 0}, {0, 0}, 20);
    Canvas::forceUpdateCanvases();
    // 100 px hold "aaaa bbbb" (90 px) but not "aaaa bbbb cccc": two lines of 24 px.
    EXPECT_EQ(t->lineCount(), 2);
    // The text's height passes up through the group and the fitter to the list: 2 * 24 = 48.
    EXPECT_FLOAT_EQ(uikit::rectOf(list)->rect().height, 48);
    // The preferred width ignores the wrapping: 14 characters of 10 px on one line.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 140);
}

TEST_F(UiLayout, BestFitPicksTheLargestSizeThatFits) {
    GameObject* c = uikit::canvas();
    Text* t = uikit::text(c, "Label", "abcdefghij", {0, 0}, {100, 40}, 20);
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 8;
    t->resizeTextMaxSize = 60;
    // Ten characters at size s take 5 s px; one line is 1.2 s px tall.
    EXPECT_EQ(t->fontSizeUsed(), 20);
    EXPECT_EQ(t->lineCount(), 1);
}

TEST_F(UiLayout, BestFitWrapsBetweenWordsButShrinksRatherThanBreakAWord) {
    struct Case {
        const char* text;
        int size;
        int lines;
    };
    // A 100 x 80 box: at 30, two lines fit its height, and five characters its width.
    const Case cases[] = {{"abcde fghij", 30, 2}, {"abcdefghij", 20, 1}, {"ab abcdefghij", 20, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh canvas and label for each case, so no size carries over from the one before.
        Text* t = uikit::text(uikit::canvas(), "Label", c.text, {0, 0}, {100, 80}, 30);
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = 8;
        t->resizeTextMaxSize = 30;
        EXPECT_EQ(t->fontSizeUsed(), c.size);
        EXPECT_EQ(t->lineCount(), c.lines);
    }
}

} // namespace
