/*
 * Draws one reward slot and decides whether it is locked. Make builds the frame, every icon and
 * both marks hidden, and either Set then fills the slot by way of ShowReward, so one slot can be
 * set again and again as rows are reused. The Set that takes slot data asks the pass's marker and
 * TakenFunc at that moment, so a purchase or a take shows only after the next Set. The Set that
 * takes plain values draws what it is told and leaves the collider alone.
 */
#include "ui/popups/battle_pass_slot.h"

#include <string>

#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/sprite.h"
#include "game/progression/package_status.h"
#include "ui/list/reuse_scroll_view.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popups/live_ops_parts.h"
#include "ui/widgets/zr_button.h"

namespace ui {

namespace {

using game::BattlePassRewardType;
using live_ops::SetShown;

constexpr int kIconSize = 60;
// Both veils lie at depth 7, above the frame at 3; the lock picture and the taken caption use 7 +
// 1 = 8 so that they are drawn over their own veil.
constexpr int kMarkDepth = 7;

// A square as large as the slot that dims it. It starts inactive, because a new slot must show no
// mark until Set turns one on.
engine::GameObject* Veil(engine::GameObject* parent, const char* name, float alpha) {
    engine::GameObject* veil = live_ops::Veil(parent, name, BattlePassPopupCell::kSize,
                                              BattlePassPopupCell::kSize, kMarkDepth, alpha);
    veil->SetActive(false);
    return veil;
}

}  // namespace

// A slot without a marker is free and is never locked. For a premium slot, a missing marker value
// counts the same as a bit that is not set: both mean locked, so only a present and set bit opens
// it.
bool BattlePassPopupCellSlotData::IsLocked() const {
    if (!PurchaseMarker) {
        return false;
    }
    std::optional<framework::SecValueBitwise> bit =
        game::PackageStatus::Instance().ConsumeMarker(*PurchaseMarker);
    return !(bit && bit->IsSet());
}

std::string BattlePassPopupCell::AmountText(BattlePassRewardType type, int32_t amount) {
    return type == BattlePassRewardType::AutoTouch ? live_ops::Minutes(amount) : std::to_string(amount);
}

// The icons share one place, so each call switches all five and leaves at most the matching one
// on; this also clears the icon of the slot's previous reward. A type with no icon here hides them
// all but still writes its amount.
void BattlePassPopupCell::ShowReward(BattlePassRewardType type, int32_t amount) {
    SetShown(AutoTouch.Get(), type == BattlePassRewardType::AutoTouch);
    SetShown(Gem.Get(), type == BattlePassRewardType::Gem);
    SetShown(Soul.Get(), type == BattlePassRewardType::Soul);
    SetShown(RuneGacha.Get(), type == BattlePassRewardType::PremiumRuneGacha);
    SetShown(EquipGacha.Get(), type == BattlePassRewardType::PremiumEquipGacha);
    if (Amount) {
        Amount->SetText(AmountText(type, amount));
    }
}

void BattlePassPopupCell::Set(const BattlePassPopupCellSlotData& slot) {
    ShowReward(slot.Type, slot.Amount);
    // Read once, so the lock mark and the collider agree within one call.
    const bool locked = slot.IsLocked();
    SetShown(Locked.Get(), locked);
    SetShown(Taken.Get(), slot.IsTaken());
    // Only slots made with onTap have a collider. It is on only while the slot is locked, so an
    // unlocked slot ignores taps even though its button stays in place.
    if (Collider) {
        Collider->SetEnabled(locked);
    }
}

// The collider is not touched here: a slot filled only through this overload keeps the disabled
// state that Make gave it and takes no taps.
void BattlePassPopupCell::Set(BattlePassRewardType type, int32_t amount, bool purchased, bool taken) {
    ShowReward(type, amount);
    SetShown(Locked.Get(), !purchased);
    SetShown(Taken.Get(), taken);
}

BattlePassPopupCell* BattlePassPopupCell::Make(engine::GameObject* parent, const std::string& name, float x,
                                               float y, std::function<void()> onTap) {
    // The lock's picture is on the town's atlas.
    engine::SkeletonAtlas(dialog::kTownAtlas);
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* frame = object->AddComponent<engine::Sprite>();
    frame->SetSprite(dialog::kAtlas, "frame_light");
    frame->type = engine::SpriteType::Sliced;
    frame->SetDimensions(kSize, kSize);
    frame->SetDepth(3);
    auto* slot = object->AddComponent<BattlePassPopupCell>();
    const auto icon = [object](const char* iconName, const char* sprite) {
        engine::GameObject* made = live_ops::IconObject(object, iconName, sprite, 0, 10, kIconSize);
        made->SetActive(false);
        return made;
    };
    slot->AutoTouch = icon("AutoTouch", live_ops::kAutoTouchIcon);
    slot->Gem = icon("Gem", live_ops::kGemIcon);
    slot->Soul = icon("Soul", live_ops::kSoulIcon);
    slot->RuneGacha = icon("RuneGacha", live_ops::kRuneDrawIcon);
    slot->EquipGacha = icon("EquipGacha", live_ops::kEquipmentDrawIcon);
    slot->Amount = dialog::DarkLabel(object, "Amount", 0, -32, 96, 30, 20);
    slot->Locked = Veil(object, "Locked", 0.45f);
    dialog::Icon(slot->Locked.Get(), "Lock", "ui_lock", 0, 0, 48, 48, kMarkDepth + 1, dialog::kTownAtlas);
    slot->Taken = Veil(object, "Taken", 0.6f);
    MakeLabel(slot->Taken.Get(),
              dialog::LabelAt("Label", 0, 0, 96, 36, 20, kMarkDepth + 1, "RewardTakenMark"));
    // Without an action the slot gets no collider and no button, and Collider stays empty. The
    // collider is added before ResizeCollider so that the frame has one to size, and it is
    // disabled at the end so that no tap arrives before Set has found the slot locked.
    if (onTap) {
        auto* collider = object->AddComponent<engine::BoxCollider>();
        frame->autoResizeBoxCollider = true;
        frame->ResizeCollider();
        object->AddComponent<UIReuseDragScrollView>();
        object->AddComponent<ZrButton>()->onClick.Add(std::move(onTap), "OnTouchPremiumCell");
        collider->SetEnabled(false);
        slot->Collider = collider;
    }
    return slot;
}

}  // namespace ui
