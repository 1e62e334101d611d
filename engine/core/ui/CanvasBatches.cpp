#include "engine/core/ui/CanvasBatches.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/GraphicRaycaster.h"
#include "engine/core/ui/RectMask2D.h"

#include <algorithm>

namespace engine {
namespace {

struct WalkState {
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
};

bool hasRaycaster(const Canvas* c) {
    auto* r = c->getComponent<GraphicRaycaster>();
    return r != nullptr && r->enabled();
}

class Collector {
public:
    std::vector<CanvasBatch> batches;
    int sequence = 0;

    void startRoot(Canvas* root) {
        size_t index = newBatch(root, root);
        walk(root->gameObject(), WalkState{}, index, root, true);
    }

private:
    size_t newBatch(Canvas* canvas, Canvas* root) {
        CanvasBatch b;
        b.canvas = canvas;
        b.root = root;
        b.camera = root->drawingCamera();
        b.sortingOrder = canvas->sortingOrder;
        b.sequence = sequence++;
        b.raycastable = hasRaycaster(canvas) || hasRaycaster(root);
        batches.push_back(std::move(b));
        return batches.size() - 1;
    }

    void walk(GameObject* o, WalkState st, size_t batch, Canvas* root, bool isRoot) {
        if (!o->activeSelf()) return;
        for (auto& c : o->components()) {
            if (!c->enabled()) continue;
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
                if (g->ignoreParentGroups) {
                    st.alpha = g->alpha;
                    st.blocks = g->blocksRaycasts;
                } else {
                    st.alpha *= g->alpha;
                    st.blocks = st.blocks && g->blocksRaycasts;
                }
            } else if (auto* m = dynamic_cast<RectMask2D*>(c.get())) {
                Rect r = m->worldRect();
                if (st.clip) {
                    float x0 = std::max(st.clip->xMin(), r.xMin()), y0 = std::max(st.clip->yMin(), r.yMin());
                    float x1 = std::min(st.clip->xMax(), r.xMax()), y1 = std::min(st.clip->yMax(), r.yMax());
                    st.clip = Rect::minMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
                } else {
                    st.clip = r;
                }
            } else if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && !isRoot && cv->overrideSorting) {
                batch = newBatch(cv, root);
            }
        }
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled())
                batches[batch].items.push_back({g, st.alpha, st.blocks, st.clip});
        for (size_t i = 0; i < o->childCount(); ++i)
            walk(o->child(i), st, batch, root, false);
    }
};

} // namespace

std::vector<CanvasBatch> collectCanvasBatches() {
    Collector col;
    for (Canvas* c : Canvas::allCanvases())
        if (c->isRootCanvas()) col.startRoot(c);
    std::stable_sort(col.batches.begin(), col.batches.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        if ((a.camera == nullptr) != (b.camera == nullptr)) return a.camera != nullptr;
        if (a.camera != b.camera) return a.camera->depth < b.camera->depth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
    return col.batches;
}

} // namespace engine
