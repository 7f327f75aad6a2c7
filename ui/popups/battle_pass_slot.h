#pragma once
// One reward slot of the battle pass popups: the reward's icon and amount, and the lock and
// taken marks. The list's rows bind it to a slot's data (locked and taken read live from the
// pass); the guide and taken-reward popups set it from plain values. Built with nothing set, it
// shows nothing.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "game/balance/balance_types.h"
#include "game/core/product_types.h"

namespace ui {

// A slot of one pass level: the reward, the pass whose purchase unlocks it (none for the free
// slot) and whether it was taken.
struct BattlePassPopupCellSlotData {
    game::BattlePassRewardType Type = game::BattlePassRewardType::AutoTouch;
    int32_t Amount = 0;
    std::optional<game::ProductTypes> PurchaseMarker;
    std::function<bool()> TakenFunc;

    // A premium slot of a pass not bought.
    bool IsLocked() const;
    bool IsTaken() const { return TakenFunc && TakenFunc(); }
};

class BattlePassPopupCell : public engine::Behaviour {
public:
    static constexpr int kSize = 100;

    engine::Ref<engine::GameObject> AutoTouch;
    engine::Ref<engine::GameObject> Gem;
    engine::Ref<engine::GameObject> Soul;
    engine::Ref<engine::GameObject> RuneGacha;
    engine::Ref<engine::GameObject> EquipGacha;
    engine::Ref<engine::GameObject> Locked;
    engine::Ref<engine::GameObject> Taken;
    engine::Ref<engine::BoxCollider> Collider;
    engine::Ref<engine::Label> Amount;

    void Set(const BattlePassPopupCellSlotData& slot);
    void Set(game::BattlePassRewardType type, int32_t amount, bool purchased, bool taken);

    // The slot's amount text: whole "Minutes" for the automatic touch, the number otherwise.
    static std::string AmountText(game::BattlePassRewardType type, int32_t amount);
    // A slot at (x, y) under the parent; with onTap, a locked slot takes taps.
    static BattlePassPopupCell* Make(engine::GameObject* parent, const std::string& name, float x, float y,
                                     std::function<void()> onTap = {});

private:
    void ShowReward(game::BattlePassRewardType type, int32_t amount);
};

}  // namespace ui
