#include "ui/popups/live_ops_parts.h"

#include "engine/render/screen.h"
#include "engine/ui/sprite.h"
#include "framework/text/text_manager.h"
#include "ui/popup/dialog_layout.h"

namespace ui::live_ops {

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int kIconDepth = 4;
constexpr float kNarrowRatio = 1.5f;
constexpr float kNarrowScale = 0.9f;
constexpr float kBeyondEdge = 1000.0f;

}  // namespace

std::string Minutes(int64_t seconds) {
    return framework::TextManager::Get("Minutes", seconds / kSecondsPerMinute);
}

engine::GameObject* IconObject(engine::GameObject* parent, const std::string& name, const char* sprite,
                               float x, float y, int size) {
    return dialog::Icon(parent, name, sprite, x, y, size, size, kIconDepth)->gameObject();
}

engine::GameObject* Veil(engine::GameObject* parent, const std::string& name, int width, int height,
                         int depth, float alpha) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* veil = object->AddComponent<engine::Sprite>();
    veil->SetDimensions(width, height);
    veil->SetDepth(depth);
    veil->SetColor(engine::Color(0, 0, 0, alpha));
    return object;
}

engine::Label* Caption(engine::GameObject* face) {
    if (face == nullptr) {
        return nullptr;
    }
    engine::Transform* label = face->transform()->Find("Label");
    return label != nullptr ? label->gameObject()->GetComponent<engine::Label>() : nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void FitNarrowScreen(PopupBase& popup) {
    const float ratio =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    engine::Panel* panel = popup.GetPanel();
    if (ratio >= kNarrowRatio || panel == nullptr) {
        return;
    }
    panel->leftAnchor.relative = 0;
    panel->leftAnchor.absolute = -kBeyondEdge;
    panel->rightAnchor.relative = 1;
    panel->rightAnchor.absolute = kBeyondEdge;
    panel->topAnchor.relative = 1;
    panel->topAnchor.absolute = kBeyondEdge;
    panel->bottomAnchor.relative = 0;
    panel->bottomAnchor.absolute = -kBeyondEdge;
    // The appear animation scales the panel's own object, so the window under it takes the 90 %.
    if (engine::Transform* window = popup.transform()->Find("Window")) {
        window->SetLocalScale({kNarrowScale, kNarrowScale, kNarrowScale});
    }
}

}  // namespace ui::live_ops
