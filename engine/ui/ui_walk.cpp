#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

#include "engine/render/sorting_layers.h"
#include "engine/scene/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/drawable.h"
#include "engine/ui/panel.h"
#include "engine/ui/render_texture_camera.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

// An item's place in its node's draw order; the item itself waits in the walk's item list, so
// that sorting moves only these.
struct Entry {
    int depth;
    int seq;
    int item;
};

struct Node {
    int layer = 0;
    int sortingOrder = 0;
    int renderQueue = Panel::kAutomaticRenderQueue;
    int depth = 0;
    // How far behind the screen a renderer of its own stands (its world z): of two renderers
    // alike in layer, order and depth the farther draws first, so a figure standing lower in
    // front covers the one behind it. Panels stand at 0.
    float farther = 0.0f;
    int seq = 0;
    std::vector<Entry> entries;
    std::vector<int> children;
    auto Key() const { return std::make_tuple(sortingOrder, renderQueue, depth, -farther, seq); }
};

// What each object carries, found once and kept until its component list changes: the walk
// runs every frame and for every touch, and looking components up by type each time is what it
// would spend most of its time on.
struct Kinds {
    // The object's liveness flag, held so that no later object can take its place unnoticed (a
    // new one has a flag of its own), and the version of its component list the kinds were
    // found in (adding or removing a component changes it).
    std::shared_ptr<detail::Liveness> liveness;
    uint32_t componentsVersion = 0;
    Panel* panel = nullptr;
    bool offscreenCamera = false;
    BoxCollider* collider = nullptr;
    Widget* widget = nullptr;
    std::vector<Drawable*> drawables;
    uint32_t seen = 0;
};

// Kept by each walk's scratch, so it lives exactly as long as the camera that walks.
struct KindsCache {
    std::unordered_map<const GameObject*, Kinds> entries;
    uint32_t walks = 0;
};

bool Usable(const Component* c) {
    return c != nullptr && c->IsAlive() && !c->IsDestroyRequested();
}

bool StillValid(const Kinds& k, const GameObject* object) {
    return k.liveness == object->LivenessFlag() && k.componentsVersion == object->ComponentsVersion();
}

const Kinds& KindsOf(KindsCache& cache, const GameObject* object) {
    Kinds& k = cache.entries[object];
    k.seen = cache.walks;
    if (StillValid(k, object)) {
        return k;
    }
    k = Kinds{};
    k.seen = cache.walks;
    k.liveness = object->LivenessFlag();
    k.componentsVersion = object->ComponentsVersion();
    for (const auto& c : object->Components()) {
        Component* component = c.get();
        if (auto* panel = dynamic_cast<Panel*>(component); panel != nullptr && k.panel == nullptr) {
            k.panel = panel;
        }
        if (dynamic_cast<RenderTextureCamera*>(component) != nullptr) {
            k.offscreenCamera = true;
        }
        if (auto* box = dynamic_cast<BoxCollider*>(component); box != nullptr && k.collider == nullptr) {
            k.collider = box;
        }
        if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            k.drawables.push_back(drawable);
            if (auto* widget = dynamic_cast<Widget*>(drawable); widget != nullptr && k.widget == nullptr) {
                k.widget = widget;
            }
        }
    }
    return k;
}

// Forgets objects not walked for a while (destroyed ones among them).
void PruneCache(KindsCache& cache) {
    if (++cache.walks % 256 != 0) {
        return;
    }
    std::erase_if(cache.entries, [&](const auto& entry) {
        return cache.walks - entry.second.seen > 256 || !entry.second.liveness ||
               !entry.second.liveness->alive;
    });
}

}  // namespace

// One object as a walk met it: the walk meets a hierarchy that did not change in the same order
// every time, so the n-th object met is checked against the n-th of the last walk before the
// scratch's cache is asked.
struct Visit {
    const GameObject* object = nullptr;
    Kinds kinds;
};

struct WalkScratch::State {
    // Nodes from earlier walks are used again, their lists emptied but their room kept.
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<WalkItem> items;
    std::vector<Visit> visits;
    KindsCache kinds;
};

namespace {

// What an object hands down to its children: its panels' tint, clip and sorting layer, and the
// node its items sort in. Passed by reference and copied only where a panel changes it.
struct Inherited {
    Color tint = Color::White();
    std::optional<RectI> clip;
    std::optional<SoftEdge> soft;
    int layer = 0;
    int node = -1;
};

class Walker {
public:
    Walker(const WalkOptions& options, WalkScratch::State& state)
        : m_options(options),
          m_nodes(state.nodes),
          m_roots(state.roots),
          m_items(state.items),
          m_visits(state.visits),
          m_cache(state.kinds) {
        m_roots.clear();
        m_items.clear();
    }
    // Objects met this time; the visits past them are forgotten.
    ~Walker() { m_visits.resize(m_visited); }

    void Walk(GameObject* object, const Affine2D& parent, const Inherited& from, bool isRoot) {
        if (!object->ActiveSelf()) {
            return;
        }
        const Kinds& kinds = Visited(object);
        if (!isRoot && kinds.offscreenCamera) {
            return;  // drawn by its own camera into its texture
        }
        const Affine2D affine = parent * LocalAffine(object);
        const Inherited* here = &from;
        Inherited own;
        Panel* panel = kinds.panel;
        if (Usable(panel) && panel->Enabled()) {
            own = from;
            here = &own;
            int panelLayer =
                panel->sortingLayerName.empty() ? from.layer : SortingLayers::Order(panel->sortingLayerName);
            own.tint = from.tint * panel->Tint() * Color(1, 1, 1, panel->Alpha());
            if (panel->Clips()) {
                ClipRegion r = panel->FinalClipRegion();
                RectF local{r.x - r.w * 0.5f, r.y - r.h * 0.5f, r.w, r.h};
                RectF screenRegion = affine.MapRect(local);
                RectI region = screenRegion.ToOuterPixels();
                own.clip = from.clip ? RectI::Intersect(*from.clip, region) : region;
                if (panel->clipSoftness.x > 0 || panel->clipSoftness.y > 0) {
                    float kx = std::hypot(affine.a, affine.b);
                    float ky = std::hypot(affine.c, affine.d);
                    own.soft = SoftEdge{screenRegion, panel->clipSoftness.x * kx, panel->clipSoftness.y * ky};
                }
            }
            const int index = AddNode(panelLayer, panel->sortingOrder, panel->Depth());
            m_nodes[index].renderQueue = panel->EffectiveRenderQueue();
            if (from.node < 0 || m_nodes[from.node].layer != panelLayer) {
                m_roots.push_back(index);
            } else {
                m_nodes[from.node].children.push_back(index);
            }
            own.node = index;
            own.layer = panelLayer;
        } else if (from.node < 0) {
            own = from;
            here = &own;
            own.node = NewRoot(from.layer, 0, 0);
        }
        Collect(object, kinds, affine, *here);
        // `kinds` lives in the visit list, which the children's walks may grow: not used below.
        for (Transform* child : object->transform()->Children()) {
            Walk(child->gameObject(), affine, *here, false);
        }
    }

    // Every key holds its node's or entry's own sequence number, so no two are equal and a
    // plain sort gives the order a stable one would (without the stable sort's buffer).
    void Emit(std::vector<WalkItem>& out) {
        out.clear();
        std::sort(m_roots.begin(), m_roots.end(), [this](int a, int b) {
            return std::make_tuple(m_nodes[a].layer, m_nodes[a].Key()) <
                   std::make_tuple(m_nodes[b].layer, m_nodes[b].Key());
        });
        for (int root : m_roots) {
            EmitNode(root, out);
        }
    }

private:
    const Kinds& Visited(const GameObject* object) {
        const size_t at = m_visited++;
        if (at == m_visits.size()) {
            m_visits.push_back({object, KindsOf(m_cache, object)});
            return m_visits.back().kinds;
        }
        Visit& visit = m_visits[at];
        if (visit.object != object || !StillValid(visit.kinds, object)) {
            visit.object = object;
            visit.kinds = KindsOf(m_cache, object);
        }
        return visit.kinds;
    }

    int AddNode(int layer, int sortingOrder, int depth) {
        const int index = m_used++;
        if (static_cast<size_t>(index) == m_nodes.size()) {
            m_nodes.emplace_back();
        }
        Node& n = m_nodes[index];
        n.entries.clear();
        n.children.clear();
        n.layer = layer;
        n.sortingOrder = sortingOrder;
        n.renderQueue = Panel::kAutomaticRenderQueue;
        n.depth = depth;
        n.farther = 0.0f;
        n.seq = m_seq++;
        return index;
    }

    int NewRoot(int layer, int sortingOrder, int depth) {
        const int index = AddNode(layer, sortingOrder, depth);
        m_roots.push_back(index);
        return index;
    }

    int AddItem(Drawable* drawable, BoxCollider* collider, GameObject* object, const Affine2D& affine,
                const Inherited& from) {
        m_items.push_back({drawable, collider, object, affine, from.tint, from.clip, from.soft});
        return static_cast<int>(m_items.size()) - 1;
    }

    bool Visible(const RectF& screenBox, const std::optional<RectI>& clip) const {
        RectF area = clip ? RectF{float(clip->x), float(clip->y), float(clip->w), float(clip->h)}
                          : RectF{float(m_options.screen.x), float(m_options.screen.y),
                                  float(m_options.screen.w), float(m_options.screen.h)};
        if (!clip && m_options.screen.Empty()) {
            return true;
        }
        return screenBox.Overlaps(area) ||
               (screenBox.w == 0 && screenBox.h == 0 && area.Contains(screenBox.x, screenBox.y));
    }

    void Collect(GameObject* object, const Kinds& kinds, const Affine2D& affine, const Inherited& from) {
        const int node = from.node;
        const std::optional<RectI>& clip = from.clip;
        int widgetDepth = 0;
        bool hasWidget = false;
        if (Usable(kinds.widget)) {
            widgetDepth = kinds.widget->Depth();
            hasWidget = true;
        }
        if (m_options.draws) {
            for (Drawable* drawable : kinds.drawables) {
                if (!Usable(drawable) || !drawable->Enabled()) {
                    continue;
                }
                auto bounds = drawable->LocalBounds();
                if (!bounds || !Visible(affine.MapRect(*bounds), clip)) {
                    continue;
                }
                int target = node;
                if (!drawable->SortingLayerName().empty()) {
                    target = NewRoot(SortingLayers::Order(drawable->SortingLayerName()),
                                     drawable->SortingOrder(), drawable->DrawDepth());
                    const float z = object->transform()->Position().z;
                    m_nodes[target].farther = std::isfinite(z) ? z : 0.0f;
                }
                m_nodes[target].entries.push_back(
                    {drawable->DrawDepth(), m_seq++, AddItem(drawable, nullptr, object, affine, from)});
            }
        }
        if (m_options.colliders) {
            BoxCollider* collider = kinds.collider;
            if (Usable(collider) && collider->Enabled()) {
                if (!hasWidget) {
                    // A collider without a widget of its own sorts with the widgets right below it.
                    for (Transform* child : object->transform()->Children()) {
                        Widget* w = KindsOf(m_cache, child->gameObject()).widget;
                        if (Usable(w)) {
                            widgetDepth = hasWidget ? std::max(widgetDepth, w->Depth()) : w->Depth();
                            hasWidget = true;
                        }
                    }
                }
                m_nodes[node].entries.push_back(
                    {widgetDepth, m_seq++, AddItem(nullptr, collider, object, affine, from)});
            }
        }
    }

    void EmitNode(int index, std::vector<WalkItem>& out) {
        Node& n = m_nodes[index];
        std::sort(n.entries.begin(), n.entries.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.depth, a.seq) < std::tie(b.depth, b.seq);
        });
        for (const Entry& e : n.entries) {
            out.push_back(m_items[static_cast<size_t>(e.item)]);
        }
        std::sort(n.children.begin(), n.children.end(),
                  [this](int a, int b) { return m_nodes[a].Key() < m_nodes[b].Key(); });
        for (size_t i = 0; i < m_nodes[index].children.size(); ++i) {
            EmitNode(m_nodes[index].children[i], out);
        }
    }

    WalkOptions m_options;
    std::vector<Node>& m_nodes;
    std::vector<int>& m_roots;
    std::vector<WalkItem>& m_items;
    std::vector<Visit>& m_visits;
    KindsCache& m_cache;
    size_t m_visited = 0;
    int m_used = 0;
    int m_seq = 0;
};

}  // namespace

Affine2D LocalAffine(const GameObject* object) {
    const Transform* t = object->transform();
    const Vector3& p = t->LocalPosition();
    const Vector3& s = t->LocalScale();
    const Vector3& euler = t->LocalEulerAngles();
    if (euler.x == 0.0f && euler.y == 0.0f) {
        return Affine2D::FromTrs(p.x, p.y, euler.z, s.x, s.y);
    }
    // A turn out of the screen's plane (a figure turned to face the other way, Euler (0, 180, 0))
    // shows as its projection onto the plane: a mirror for half a turn.
    const Quaternion rotation = t->LocalRotation();
    const Vector3 xAxis = rotation * Vector3{s.x, 0.0f, 0.0f};
    const Vector3 yAxis = rotation * Vector3{0.0f, s.y, 0.0f};
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, p.x, p.y};
}

Affine2D ParentToWorld(const GameObject* object) {
    Affine2D m;
    for (const Transform* t = object->transform()->Parent(); t != nullptr; t = t->Parent()) {
        m = LocalAffine(t->gameObject()) * m;
    }
    return m;
}

WalkScratch::WalkScratch() : m_state(std::make_unique<State>()) {}
WalkScratch::~WalkScratch() = default;

void WalkUI(GameObject* root, const Affine2D& parentToScreen, const WalkOptions& options,
            WalkScratch& scratch, std::vector<WalkItem>& out) {
    out.clear();
    if (root == nullptr || !root->ActiveInHierarchy()) {
        return;
    }
    PruneCache(scratch.m_state->kinds);
    Walker walker(options, *scratch.m_state);
    walker.Walk(root, parentToScreen, Inherited{}, true);
    walker.Emit(out);
}

std::vector<WalkItem> WalkUI(GameObject* root, const Affine2D& parentToScreen, const WalkOptions& options) {
    WalkScratch scratch;
    std::vector<WalkItem> items;
    WalkUI(root, parentToScreen, options, scratch, items);
    return items;
}

void DrawWalkItems(const std::vector<WalkItem>& items, DrawContext& ctx, std::optional<RectI> clip) {
    for (const WalkItem& item : items) {
        if (item.clip != clip) {
            ctx.renderer->SetClip(item.clip);
            clip = item.clip;
        }
        ctx.localToScreen = item.localToScreen;
        ctx.tint = item.tint;
        ctx.clip = item.clip;
        ctx.soft = item.soft;
        ctx.renderer->SetTag(item.object->Name());
        item.drawable->Draw(ctx);
    }
}

}  // namespace engine
