/*
 * Builds the bar's widget tree from a registered template and drives it through small setters.
 * Build leaves references to the widgets in a parts component on the root, and the bar object
 * finds them there when it is constructed. The setters go through those weak references, so they
 * do nothing once the root is gone or Return has run. The shield flag is shared: a shield update
 * sets it, while Setup and a health update clear it.
 */
#include "battleview/units/unit_hp_bar.h"

#include <algorithm>
#include <string>

#include "battleview/units/unit_view.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/text/format.h"

namespace battleview {
namespace {

constexpr const char* kAtlas = "Art/UI";
// The fill is 4 narrower than the frame, so 2 are left free on either side.
constexpr int kFrameWidth = 44;
constexpr int kFillWidth = 40;

engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector3 position) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent);
    child->transform()->SetLocalPosition(position);
    return child;
}

engine::Sprite* AddSprite(engine::GameObject& object, const char* sprite, int width, int height, int depth,
                          engine::Pivot pivot = engine::Pivot::Center) {
    auto* widget = object.AddComponent<engine::Sprite>();
    widget->SetSprite(kAtlas, sprite);
    widget->SetDimensions(width, height);
    widget->SetDepth(depth);
    widget->SetPivot(pivot);
    return widget;
}

engine::Label* AddLabel(engine::GameObject& object, int fontSize, int depth) {
    auto* label = object.AddComponent<engine::Label>();
    label->SetDimensions(60, fontSize + 4);
    label->SetFontSize(fontSize);
    label->SetDepth(depth);
    label->SetEffect(engine::LabelEffect::Outline);
    return label;
}

// Depths decide what covers what: frame 0, fill 1, shield 2, icon and badge 3, health number 4,
// the two small counts 5. A new widget has to fit into this order.
void Build(engine::GameObject& root) {
    auto* parts = root.AddComponent<UnitHPBarParts>();
    parts->Frame = AddSprite(*Child(root, "Frame", {}), "ui_hp_frame", kFrameWidth, 8, 0);
    // The left pivot at x = -20 keeps the left edge fixed, so scaling x shortens the fill from the
    // right. With a centred pivot it would shrink from both ends.
    parts->Progress = AddSprite(*Child(root, "Progress", {-kFillWidth / 2.0f, 0.0f, 0.0f}), "ui_hp_red",
                                kFillWidth, 5, 1, engine::Pivot::Left);
    engine::GameObject* shield = Child(root, "Shield", {-kFillWidth / 2.0f, 0.0f, 0.0f});
    AddSprite(*shield, "ui_hp_shield", kFillWidth, 3, 2, engine::Pivot::Left);
    parts->Shield = shield;
    parts->ProgressLabel = AddLabel(*Child(root, "ProgressLabel", {0.0f, 10.0f, 0.0f}), 10, 4);

    engine::GameObject* icon = Child(root, "InvincibleShield", {kFrameWidth / 2.0f + 18.0f, 0.0f, 0.0f});
    AddSprite(*icon, "ui_buff_barrier", 14, 14, 3);
    parts->InvincibleShield = icon;
    // The count is a child of the icon, so it moves and disappears with it, yet it also has its
    // own active state.
    parts->InvincibleCount = AddLabel(*Child(*icon, "InvincibleCount", {0.0f, -1.0f, 0.0f}), 9, 5);

    engine::GameObject* badge = Child(root, "StoreUpg", {-kFrameWidth / 2.0f - 10.0f, 0.0f, 0.0f});
    AddSprite(*badge, "ui_store_upgrade", 14, 14, 3);
    parts->StoreUpg = badge;
    parts->StoreUpgLevel = AddLabel(*Child(*badge, "StoreUpgLevel", {0.0f, -1.0f, 0.0f}), 9, 5);

    shield->SetActive(false);
    icon->SetActive(false);
    parts->InvincibleCount->gameObject()->SetActive(false);
    badge->SetActive(false);
}

}  // namespace

void UnitHPBar::RegisterTemplate() {
    if (engine::Templates::Has(TemplatePath)) {
        return;
    }
    // Build takes its sprites from this atlas, so the atlas is requested together with the
    // template.
    engine::SkeletonAtlas(kAtlas);
    engine::Templates::Register(TemplatePath, Build);
}

std::shared_ptr<UnitHPBar> UnitHPBar::Get() {
    RegisterTemplate();
    engine::GameObject* root = engine::Templates::Instantiate(TemplatePath);
    return root != nullptr ? std::make_shared<UnitHPBar>(root) : nullptr;
}

// The root is dereferenced here and must not be null; Get checks that before constructing a bar.
UnitHPBar::UnitHPBar(engine::GameObject* root)
    : m_root(root), m_parts(root->GetComponent<UnitHPBarParts>()) {}

// Return clears both references, so running it again here after an explicit Return has no effect.
UnitHPBar::~UnitHPBar() {
    Return();
}

void UnitHPBar::Setup(game::UnitViewPort* parent, const engine::Vector3& position, bool isRed,
                      bool needLabel) {
    // A port that is null or not a UnitView gives a null parent, which is passed on as it is.
    auto* view = dynamic_cast<UnitView*>(parent);
    Setup(view != nullptr ? view->GetTransform() : nullptr, position, isRed, needLabel);
}

void UnitHPBar::Setup(engine::Transform* parent, const engine::Vector3& position, bool isRed,
                      bool needLabel) {
    UnitHPBarParts* parts = m_parts.Get();
    if (parts == nullptr) {
        return;
    }
    // The parts are a component of the root, so finding them stands in for a separate check of
    // m_root.
    engine::Transform* bar = m_root->transform();
    bar->SetParent(parent, false);
    // Position and scale are set after the parent, because both are relative to it.
    bar->SetLocalPosition(position);
    bar->SetLocalScale(engine::Vector3::One());
    if (engine::Label* label = parts->ProgressLabel.Get()) {
        label->gameObject()->SetActive(needLabel);
    }
    if (engine::GameObject* icon = parts->InvincibleShield.Get()) {
        icon->SetActive(false);
    }
    if (engine::GameObject* shield = parts->Shield.Get()) {
        shield->SetActive(false);
    }
    // The flag has to be cleared along with the hidden shield bar, or the next SetShieldProgress
    // would take it as already shown and not activate it.
    m_bIsShield = false;
    if (engine::Sprite* fill = parts->Progress.Get()) {
        fill->SetSpriteName(isRed ? "ui_hp_red" : "ui_hp_blue");
    }
}

void UnitHPBar::SetActive(bool active) {
    if (engine::GameObject* root = m_root.Get()) {
        root->SetActive(active);
    }
}

// Takes the fraction as it comes, without clamping. It also ends the shield display, so a caller
// that wants both must set the health first and the shield afterwards.
void UnitHPBar::SetProgress(float progress) {
    UnitHPBarParts* parts = m_parts.Get();
    if (parts == nullptr) {
        return;
    }
    if (m_bIsShield) {
        if (engine::GameObject* shield = parts->Shield.Get()) {
            shield->SetActive(false);
        }
        m_bIsShield = false;
    }
    if (engine::Sprite* fill = parts->Progress.Get()) {
        fill->transform()->SetLocalScale({progress, 1.0f, 0.0f});
    }
}

void UnitHPBar::SetProgress(int64_t max, int64_t current) {
    // A maximum of 0 or below shows an empty bar.
    const double fraction = max > 0 ? static_cast<double>(current) / static_cast<double>(max) : 0.0;
    // Only the fill is clamped, the number is not: 50 of 200 gives 0.25, a fill 10 wide out of 40,
    // while 1500 of 1000 gives a full bar that reads "1,500".
    SetProgress(static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
    if (UnitHPBarParts* parts = m_parts.Get()) {
        if (engine::Label* label = parts->ProgressLabel.Get()) {
            label->SetText(engine::Format("{0:#,##0}", current));
        }
    }
}

void UnitHPBar::SetShieldProgress(float progress) {
    UnitHPBarParts* parts = m_parts.Get();
    engine::GameObject* shield = parts != nullptr ? parts->Shield.Get() : nullptr;
    if (shield == nullptr) {
        return;
    }
    // The bar is activated only on the first shield update after it was hidden; later updates just
    // rescale it.
    if (!m_bIsShield) {
        shield->SetActive(true);
        m_bIsShield = true;
    }
    shield->transform()->SetLocalScale({progress, 1.0f, 1.0f});
}

void UnitHPBar::SetInvincible(bool enabled, int32_t count) {
    UnitHPBarParts* parts = m_parts.Get();
    engine::GameObject* icon = parts != nullptr ? parts->InvincibleShield.Get() : nullptr;
    if (icon == nullptr) {
        return;
    }
    // This branch updates the count only when the icon is already in the wanted state. With the
    // icon hidden, a call with (true, 3) shows just the icon; a second such call shows the 3.
    if (enabled == icon->ActiveSelf()) {
        if (engine::Label* label = parts->InvincibleCount.Get()) {
            label->gameObject()->SetActive(count > 0);
            if (count > 0) {
                label->SetText(std::to_string(count));
            }
        }
        return;
    }
    icon->SetActive(enabled);
    if (enabled) {
        // The offset follows the frame's present width, in whole numbers: 44 / 2 + 18 = 40, the
        // same x that Build uses. Height and depth position are kept.
        const int width = parts->Frame ? parts->Frame->Width() : kFrameWidth;
        const engine::Vector3 at = icon->transform()->LocalPosition();
        icon->transform()->SetLocalPosition({static_cast<float>(width / 2 + 18), at.y, at.z});
    }
}

void UnitHPBar::SetStoreUpgrade(int32_t level) {
    UnitHPBarParts* parts = m_parts.Get();
    if (parts == nullptr) {
        return;
    }
    if (engine::GameObject* badge = parts->StoreUpg.Get()) {
        badge->SetActive(level > 0);
    }
    if (engine::Label* label = parts->StoreUpgLevel.Get()) {
        label->SetText(std::to_string(level));
    }
}

void UnitHPBar::Refresh() {
    // The widgets redraw from their own state every frame; nothing is cached to refresh.
}

void UnitHPBar::Return() {
    // Without a running runtime the object is not destroyed here, but the references are still
    // dropped, which turns later setter calls into no-ops.
    if (engine::GameObject* root = m_root.Get(); root != nullptr && engine::Runtime::Current() != nullptr) {
        engine::Destroy(root);
    }
    m_root.Reset();
    m_parts.Reset();
}

}  // namespace battleview
