// What a canvas draws is collected once and kept while its tree is unchanged; layout visits only
// layout groups and fitters. Every kind of change must still show in the next frame, and values
// read every frame (group alpha, mask rectangles, public layout settings) must not go stale.

#include "UiTestFixture.h"
#include "engine/core/ui/CanvasBatches.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/LayoutElement.h"

#include <algorithm>

namespace {

using namespace engine;
using enginetest::UiTest;

using CanvasCache = UiTest;

// The graphics drawn, front to back of the draw order, by object name.
std::vector<std::string> drawn() {
    std::vector<std::string> out;
    for (const CanvasBatch& b : collectCanvasBatches())
        for (const CanvasItem& item : b.items)
            out.push_back(item.graphic->gameObject()->name());
    return out;
}

float alphaOf(const std::string& name) {
    for (const CanvasBatch& b : collectCanvasBatches())
        for (const CanvasItem& item : b.items)
            if (item.graphic->gameObject()->name() == name) return item.alpha;
    return -1;
}

using Names = std::vector<std::string>;

TEST_F(CanvasCache, EveryChangeToTheTreeShowsInTheNextCollection) {
    GameObject* canvas = uikit::canvas("Main");
    GameObject* panel = uikit::image(canvas, "Panel", {0, 0}, {200, 200})->gameObject();
    uikit::image(panel, "Icon", {0, 0}, {50, 50});
    GameObject* other = uikit::canvas("Other", 5);
    step();
    EXPECT_EQ(drawn(), (Names{"Panel", "Icon"}));

    uikit::image(other, "Badge", {0, 0}, {20, 20});
    EXPECT_EQ(drawn(), (Names{"Panel", "Icon", "Badge"}));
    panel->findChild("Icon")->setActive(false);
    EXPECT_EQ(drawn(), (Names{"Panel", "Badge"}));
    panel->findChild("Icon")->setActive(true);
    panel->getComponent<Image>()->setEnabled(false);
    EXPECT_EQ(drawn(), (Names{"Icon", "Badge"}));
    panel->getComponent<Image>()->setEnabled(true);
    panel->findChild("Icon")->setSiblingIndex(0);
    uikit::image(panel, "Label", {0, 0}, {50, 20})->gameObject()->setSiblingIndex(0);
    EXPECT_EQ(drawn(), (Names{"Panel", "Label", "Icon", "Badge"}));
    panel->findChild("Icon")->setParent(other);
    EXPECT_EQ(drawn(), (Names{"Panel", "Label", "Badge", "Icon"}));
    destroyImmediate(other->findChild("Badge"));
    EXPECT_EQ(drawn(), (Names{"Panel", "Label", "Icon"}));
    // An inner canvas that starts sorting on its own is drawn by its own order.
    GameObject* inner = GameObject::create("Inner", panel);
    inner->addComponent<RectTransform>();
    auto* innerCanvas = inner->addComponent<Canvas>();
    innerCanvas->sortingOrder = 10;
    uikit::image(inner, "Popup", {0, 0}, {10, 10});
    EXPECT_EQ(drawn(), (Names{"Panel", "Label", "Popup", "Icon"}));
    innerCanvas->overrideSorting = true;
    EXPECT_EQ(drawn(), (Names{"Panel", "Label", "Icon", "Popup"}));
}

TEST_F(CanvasCache, GroupAlphaIsReadEveryFrame) {
    GameObject* canvas = uikit::canvas();
    GameObject* faded = uikit::rect(canvas, "Faded", {0, 0}, {100, 100});
    auto* group = faded->addComponent<CanvasGroup>();
    uikit::image(faded, "Inside", {0, 0}, {10, 10});
    step();
    EXPECT_FLOAT_EQ(alphaOf("Inside"), 1);
    group->alpha = 0.25f;
    EXPECT_FLOAT_EQ(alphaOf("Inside"), 0.25f);
    group->setEnabled(false);
    EXPECT_FLOAT_EQ(alphaOf("Inside"), 1);
}

TEST_F(CanvasCache, LayoutFollowsSettingsChangedThroughFieldsAndTextsMeasuredOutsideAPass) {
    GameObject* canvas = uikit::canvas();
    GameObject* column = uikit::rect(canvas, "Column", {0, 0}, {200, 400});
    auto* layout = column->addComponent<VerticalLayoutGroup>();
    layout->childForceExpandHeight = false;
    layout->childControlHeight = true;
    std::vector<LayoutElement*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = uikit::rect(column, "Row" + std::to_string(i), {0, 0}, {0, 0});
        rows.push_back(row->addComponent<LayoutElement>());
        rows.back()->preferredHeight = 40;
    }
    auto y = [&](int i) { return uikit::rectOf(rows[static_cast<size_t>(i)]->gameObject())->anchoredPosition().y; };
    step();
    EXPECT_FLOAT_EQ(y(1), -60);
    layout->spacing = 10;
    step();
    EXPECT_FLOAT_EQ(y(1), -70);
    rows[0]->preferredHeight = 80;
    step();
    EXPECT_FLOAT_EQ(y(1), -110);
    rows[0]->gameObject()->setActive(false);
    step();
    EXPECT_FLOAT_EQ(y(1), -20);

    // A text outside any layout group still answers with the size of what it shows now.
    Text* t = uikit::text(canvas, "Loose", "Hi", {0, 0}, {300, 40}, 20);
    float shortWidth = t->preferredSize(0);
    t->setText("A much longer line of text");
    EXPECT_GT(t->preferredSize(0), shortWidth * 3);
}

} // namespace
