#pragma once
// The battle pass's guide: what buying the pass pays now (the levels reached) and later (the
// levels to come), and its buy button, which goes to the store; the grant closes the guide. And
// the taken rewards' popup: what one take of a pass paid. Made bare, both show nothing.

#include <array>

#include "engine/ui/label.h"
#include "game/core/product_types.h"
#include "game/progression/economy/battle_pass_model.h"
#include "ui/popup/popup_base.h"
#include "ui/popup/singleton_popup_base.h"
#include "ui/popups/battle_pass_slot.h"

namespace ui {

class BattlePassGuidePopup : public SingletonPopupBase<BattlePassGuidePopup> {
public:
    static constexpr int32_t kSlots = 3;

    std::array<engine::Ref<BattlePassPopupCell>, kSlots> Immediately;
    std::array<engine::Ref<BattlePassPopupCell>, kSlots> Conditional;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> Title;

    static BattlePassGuidePopup* Show(game::ProductTypes pass);
    // The pass was bought: the open guide closes.
    static void Purchased();

    void OnTouchBuy();

    game::ProductTypes Pass() const { return m_type; }
    static void BuildTemplate(engine::GameObject& root);

private:
    game::ProductTypes m_type = game::ProductTypes::NumberofProducts;
};

class BattlePassRewardTakenPopup : public PopupBase {
public:
    std::array<engine::Ref<BattlePassPopupCell>, game::BattlePassModel::NumberOfRewardTypes> Cells;

    // Every reward type the take paid (0 included), in type order.
    static BattlePassRewardTakenPopup* Show(const game::BattlePassModel::Amounts& amounts);

    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace ui
