#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <tuple>

#include "engine/render/sorting_layers.h"
#include "engine/scene/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/drawable.h"
#include "engine/ui/panel.h"
#include "engine/ui/render_texture_camera.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

struct Entry {
    int depth;
    int seq;
    WalkItem item;
};

struct Node {
    int layer = 0;
    int sortingOrder = 0;
    int renderQueue = Panel::kAutomaticRenderQueue;
    int depth = 0;
    int seq = 0;
    std::vector<Entry> entries;
    std::vector<int> children;
    auto Key() const { return std::make_tuple(sortingOrder, renderQueue, depth, seq); }
};

class Walker {
public:
    explicit Walker(const WalkOptions& options) : m_options(options) {}

    void Walk(GameObject* object, const Affine2D& parent, int node, Color tint, std::optional<RectI> clip,
              int layer, bool isRoot) {
        if (!object->ActiveSelf()) {
            return;
        }
        if (!isRoot && object->GetComponent<RenderTextureCamera>() != nullptr) {
            return;  // drawn by its own camera into its texture
        }
        Affine2D affine = parent * LocalAffine(object);
        Panel* panel = object->GetComponent<Panel>();
        if (panel != nullptr && panel->Enabled()) {
            int panelLayer =
                panel->sortingLayerName.empty() ? layer : SortingLayers::Order(panel->sortingLayerName);
            tint = tint * panel->Tint() * Color(1, 1, 1, panel->Alpha());
            if (panel->Clips()) {
                ClipRegion r = panel->FinalClipRegion();
                RectF local{r.x - r.w * 0.5f, r.y - r.h * 0.5f, r.w, r.h};
                RectI region = affine.MapRect(local).ToOuterPixels();
                clip = clip ? RectI::Intersect(*clip, region) : region;
            }
            Node child;
            child.layer = panelLayer;
            child.sortingOrder = panel->sortingOrder;
            child.renderQueue = panel->EffectiveRenderQueue();
            child.depth = panel->Depth();
            child.seq = m_seq++;
            int index = static_cast<int>(m_nodes.size());
            m_nodes.push_back(std::move(child));
            if (node < 0 || m_nodes[node].layer != panelLayer) {
                m_roots.push_back(index);
            } else {
                m_nodes[node].children.push_back(index);
            }
            node = index;
            layer = panelLayer;
        }
        if (node < 0) {
            node = NewRoot(layer, 0, 0);
        }
        Collect(object, affine, node, tint, clip);
        for (Transform* child : object->transform()->Children()) {
            Walk(child->gameObject(), affine, node, tint, clip, layer, false);
        }
    }

    std::vector<WalkItem> Emit() {
        std::vector<WalkItem> out;
        std::stable_sort(m_roots.begin(), m_roots.end(), [this](int a, int b) {
            return std::make_tuple(m_nodes[a].layer, m_nodes[a].Key()) <
                   std::make_tuple(m_nodes[b].layer, m_nodes[b].Key());
        });
        for (int root : m_roots) {
            EmitNode(root, out);
        }
        return out;
    }

private:
    int NewRoot(int layer, int sortingOrder, int depth) {
        Node n;
        n.layer = layer;
        n.sortingOrder = sortingOrder;
        n.depth = depth;
        n.seq = m_seq++;
        m_nodes.push_back(std::move(n));
        m_roots.push_back(static_cast<int>(m_nodes.size()) - 1);
        return static_cast<int>(m_nodes.size()) - 1;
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

    void Collect(GameObject* object, const Affine2D& affine, int node, Color tint,
                 const std::optional<RectI>& clip) {
        int widgetDepth = 0;
        bool hasWidget = false;
        for (const auto& component : object->Components()) {
            auto* drawable = dynamic_cast<Drawable*>(component.get());
            if (drawable == nullptr || !drawable->IsAlive() || drawable->IsDestroyRequested()) {
                continue;
            }
            if (auto* widget = dynamic_cast<Widget*>(drawable)) {
                if (!hasWidget) {
                    widgetDepth = widget->Depth();
                    hasWidget = true;
                }
            }
            if (!m_options.draws || !drawable->Enabled()) {
                continue;
            }
            auto bounds = drawable->LocalBounds();
            if (!bounds || !Visible(affine.MapRect(*bounds), clip)) {
                continue;
            }
            WalkItem item{drawable, nullptr, object, affine, tint, clip};
            int target = node;
            if (!drawable->SortingLayerName().empty()) {
                target = NewRoot(SortingLayers::Order(drawable->SortingLayerName()), drawable->SortingOrder(),
                                 drawable->DrawDepth());
            }
            m_nodes[target].entries.push_back({drawable->DrawDepth(), m_seq++, item});
        }
        if (m_options.colliders) {
            auto* collider = object->GetComponent<BoxCollider>();
            if (collider != nullptr && collider->Enabled()) {
                if (!hasWidget) {
                    // A collider without a widget of its own sorts with the widgets right below it.
                    for (Transform* child : object->transform()->Children()) {
                        if (auto* w = child->gameObject()->GetComponent<Widget>()) {
                            widgetDepth = hasWidget ? std::max(widgetDepth, w->Depth()) : w->Depth();
                            hasWidget = true;
                        }
                    }
                }
                WalkItem item{nullptr, collider, object, affine, tint, clip};
                m_nodes[node].entries.push_back({widgetDepth, m_seq++, item});
            }
        }
    }

    void EmitNode(int index, std::vector<WalkItem>& out) {
        Node& n = m_nodes[index];
        std::stable_sort(n.entries.begin(), n.entries.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.depth, a.seq) < std::tie(b.depth, b.seq);
        });
        for (const Entry& e : n.entries) {
            out.push_back(e.item);
        }
        std::vector<int> children = n.children;
        std::stable_sort(children.begin(), children.end(),
                         [this](int a, int b) { return m_nodes[a].Key() < m_nodes[b].Key(); });
        for (int child : children) {
            EmitNode(child, out);
        }
    }

    WalkOptions m_options;
    std::vector<Node> m_nodes;
    std::vector<int> m_roots;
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

std::vector<WalkItem> WalkUI(GameObject* root, const Affine2D& parentToScreen, const WalkOptions& options) {
    if (root == nullptr || !root->ActiveInHierarchy()) {
        return {};
    }
    Walker walker(options);
    walker.Walk(root, parentToScreen, -1, Color::White(), std::nullopt, 0, true);
    return walker.Emit();
}

}  // namespace engine
