/*
 * Flattens the tree under each root canvas into batches of graphics, ready for drawing and for
 * touch tests. The structure is cached per root canvas between calls and collected again only when
 * it no longer holds. On each call the group alphas, touch blocking and clips are worked out
 * afresh from the cached nodes, then copied into the items. Finally, entries of canvases that were
 * not visited are dropped and the batches are sorted.
 */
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
#include <unordered_map>

namespace engine {
namespace {

bool hasRaycaster(const Canvas* c) {
    auto* r = c->getComponent<GraphicRaycaster>();
    return r != nullptr && r->enabled();
}

// What one root canvas draws, as last collected: the graphics of each batch in draw order, each
// under the innermost canvas group or mask above it. It holds as long as the tree under the
// canvas's root object is unchanged (GameObject::hierarchyVersion) and its inner canvases sort
// as they did; group alphas and mask rectangles are read afresh every frame.
struct TreeCache {
    // The top of the whole object tree the canvas sits in, which may lie above the canvas's own
    // object. It is null in a new entry, so a new entry never holds.
    const GameObject* root = nullptr;
    uint64_t version = 0;
    // A canvas group or mask, and the one above it (-1: none).
    struct Node {
        CanvasGroup* group = nullptr;
        RectMask2D* mask = nullptr;
        int parent = -1;
    };
    std::vector<Node> nodes;
    struct Item {
        Graphic* graphic;
        int node;
    };
    struct Batch {
        Canvas* canvas = nullptr;
        bool raycastable = false;
        std::vector<Item> items;
    };
    std::vector<Batch> batches;
    std::vector<std::pair<Canvas*, bool>> innerCanvases; // and whether each sorted on its own
    // Cleared at the start of each collection; entries still unset at the end are erased.
    bool visited = false;

    bool holds(const Canvas* canvas) const {
        const GameObject* r = canvas->gameObject()->root();
        // This test must come first: the loop below follows stored canvas pointers, which are
        // relied on only while the tree is unchanged.
        if (r != root || r->hierarchyVersion() != version) return false;
        for (auto& [c, own] : innerCanvases)
            if (c->overrideSorting != own) return false;
        return true;
    }
};

class TreeCollector {
public:
    TreeCollector(TreeCache& cache, Canvas* root) : cache_(cache), root_(root) {}

    void collect() {
        // Starting from an empty cache drops the old pointers and node indices together.
        cache_ = TreeCache{};
        cache_.root = root_->gameObject()->root();
        cache_.version = cache_.root->hierarchyVersion();
        cache_.visited = true;
        newBatch(root_);
        walk(root_->gameObject(), -1, 0, true);
    }

private:
    size_t newBatch(Canvas* canvas) {
        TreeCache::Batch b;
        b.canvas = canvas;
        // A raycaster on the root canvas makes the batches of its inner canvases raycastable too.
        b.raycastable = hasRaycaster(canvas) || hasRaycaster(root_);
        cache_.batches.push_back(std::move(b));
        return cache_.batches.size() - 1;
    }

    // node and batch are passed by value, so a group, mask or canvas met here affects this object
    // and its descendants but not its siblings. Groups and masks carry on into an inner canvas
    // that has its own batch.
    void walk(GameObject* o, int node, size_t batch, bool isRoot) {
        if (!o->activeSelf()) return;
        for (auto& c : o->components()) {
            if (!c->enabled()) continue;
            if (c->kind() == ComponentKind::CanvasGroup) {
                // A node is appended after its parent, so a parent's index is lower than its
                // children's. evaluate depends on this order.
                cache_.nodes.push_back({static_cast<CanvasGroup*>(c.get()), nullptr, node});
                node = static_cast<int>(cache_.nodes.size()) - 1;
            } else if (c->kind() == ComponentKind::RectMask) {
                cache_.nodes.push_back({nullptr, static_cast<RectMask2D*>(c.get()), node});
                node = static_cast<int>(cache_.nodes.size()) - 1;
            } else if (c->registry() == ListId::Canvas && !isRoot) {
                auto* cv = static_cast<Canvas*>(c.get());
                // Recorded even when it does not override sorting, so that holds() notices when
                // the flag is switched later.
                cache_.innerCanvases.emplace_back(cv, cv->overrideSorting);
                if (cv->overrideSorting) batch = newBatch(cv);
            }
        }
        // A second pass, so that a group, mask or canvas applies to the graphics on its own object
        // whatever the component order. Graphics are added before the children are visited, which
        // draws children over their parent.
        for (auto& c : o->components())
            if (c->kind() == ComponentKind::Graphic && c->enabled())
                cache_.batches[batch].items.push_back({static_cast<Graphic*>(c.get()), node});
        for (size_t i = 0; i < o->childCount(); ++i)
            walk(o->child(i), node, batch, false);
    }

    TreeCache& cache_;
    Canvas* root_;
};

// The group alpha, touch blocking and clip of every node, parents first.
struct NodeState {
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
};

// One pass is enough because parents precede their children. Groups with alpha 0.5 inside 0.5 give
// 0.25; if the inner one ignores its parents, the result is 0.5.
void evaluate(const TreeCache& cache, std::vector<NodeState>& out) {
    out.resize(cache.nodes.size());
    for (size_t i = 0; i < cache.nodes.size(); ++i) {
        const TreeCache::Node& n = cache.nodes[i];
        NodeState st = n.parent >= 0 ? out[static_cast<size_t>(n.parent)] : NodeState{};
        if (const CanvasGroup* g = n.group) {
            if (g->ignoreParentGroups) {
                // Only alpha and touch blocking start over here; the clip inherited from masks
                // above stays in force.
                st.alpha = g->alpha;
                st.blocks = g->blocksRaycasts;
            } else {
                st.alpha *= g->alpha;
                st.blocks = st.blocks && g->blocksRaycasts;
            }
        } else if (const RectMask2D* m = n.mask) {
            Rect r = m->worldRect();
            if (st.clip) {
                float x0 = std::max(st.clip->xMin(), r.xMin()), y0 = std::max(st.clip->yMin(), r.yMin());
                float x1 = std::min(st.clip->xMax(), r.xMax()), y1 = std::min(st.clip->yMax(), r.yMax());
                // Masks that do not overlap give an empty rectangle, not an inverted one: x from 0
                // to 10 against 20 to 30 gives x0 = 20 and x1 = 10, which becomes 20 to 20.
                st.clip = Rect::minMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
            } else {
                st.clip = r;
            }
        }
        out[i] = st;
    }
}

// By canvas id; entries of canvases no longer drawn as roots are dropped after each collection.
std::unordered_map<uint64_t, TreeCache>& caches() {
    static std::unordered_map<uint64_t, TreeCache> all;
    return all;
}

// The index fills the upper half and the generation the lower, so a canvas that reuses an index
// under a new generation does not pick up the old entry.
uint64_t keyOf(const Canvas* c) {
    return static_cast<uint64_t>(c->id().index) << 32 | c->id().generation;
}

} // namespace

std::vector<CanvasBatch> collectCanvasBatches() {
    auto& all = caches();
    for (auto& [k, cache] : all)
        cache.visited = false;
    std::vector<CanvasBatch> batches;
    std::vector<NodeState> states;
    int sequence = 0;
    for (Canvas* root : Canvas::allCanvases()) {
        if (!root->isRootCanvas()) continue;
        // Creates an empty entry for a canvas seen for the first time, which then fails holds()
        // and is collected.
        TreeCache& cache = all[keyOf(root)];
        if (cache.holds(root))
            cache.visited = true;
        else
            TreeCollector(cache, root).collect();
        evaluate(cache, states);
        // Camera and sorting order are read on every call and not cached, so changing them needs
        // no new collection.
        Camera* camera = root->drawingCamera();
        for (const TreeCache::Batch& b : cache.batches) {
            CanvasBatch out;
            out.canvas = b.canvas;
            out.root = root;
            out.camera = camera;
            out.sortingOrder = b.canvas->sortingOrder;
            // Numbers batches in the order they were collected, across all roots, to settle ties
            // in sorting order.
            out.sequence = sequence++;
            out.raycastable = b.raycastable;
            out.items.reserve(b.items.size());
            for (const TreeCache::Item& item : b.items) {
                // A graphic with no group or mask above it gets full alpha, blocks touches and has
                // no clip.
                const NodeState st = item.node >= 0 ? states[static_cast<size_t>(item.node)] : NodeState{};
                out.items.push_back({item.graphic, st.alpha, st.blocks, st.clip});
            }
            batches.push_back(std::move(out));
        }
    }
    std::erase_if(all, [](const auto& entry) { return !entry.second.visited; });
    std::stable_sort(batches.begin(), batches.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        if ((a.camera == nullptr) != (b.camera == nullptr)) return a.camera != nullptr;
        if (a.camera != b.camera) return a.camera->depth < b.camera->depth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
    return batches;
}

} // namespace engine
