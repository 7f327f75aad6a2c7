/*
 * Shows one slot's stock against its price and passes a touch on to the map. SetType binds the
 * slot; after that UpdateData reads the counter and the price again on every fixed step, so a
 * change made elsewhere appears without a call. The slot itself takes nothing from the stock: the
 * map does, after checking the price again.
 */
#include "screens/worlds/second_world_battle_reward_view.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_game_modes.h"
#include "game/items/pet_status.h"
#include "screens/worlds/second_world_view_controller.h"

namespace screens {

void SecondWorldBattleRewardView::SetType(int32_t type) {
    m_type = type;
    UpdateData();
}

const framework::SecValueInt32* SecondWorldBattleRewardView::CurrentPiece() const {
    return m_type >= 0 ? game::PetStatus::Instance().GetPieces(m_type) : nullptr;
}

const framework::SecValueInt32* SecondWorldBattleRewardView::NeedPiece() const {
    return m_type >= 0 ? game::CommonHeader::WorldBattle().NeedPetPiece(m_type) : nullptr;
}

std::string SecondWorldBattleRewardView::CurrentStockString() const {
    const framework::SecValueInt32* current = CurrentPiece();
    const framework::SecValueInt32* need = NeedPiece();
    const int32_t held = current != nullptr ? current->Value() : 0;
    const int32_t price = need != nullptr ? need->Value() : 0;
    return engine::Format("{0:#,##0}/{1:#,##0}", held, price);
}

void SecondWorldBattleRewardView::UpdateData() {
    const framework::SecValueInt32* current = CurrentPiece();
    const framework::SecValueInt32* need = NeedPiece();
    // An unbound slot, or a type with no counter or price, leaves the label, bar and buttons as
    // they were.
    if (current == nullptr || need == nullptr) {
        return;
    }
    if (StockAmount) {
        StockAmount->SetText(CurrentStockString());
    }
    const int32_t price = need->Value();
    // Cast before dividing, as whole numbers would give 0 right up to the price. 30 of 40 gives
    // 0.75, and 50 of 40 is held at 1. A price of 0 gives an empty bar and so no take button.
    const float fill =
        price > 0 ? std::clamp(static_cast<float>(current->Value()) / static_cast<float>(price), 0.0f, 1.0f)
                  : 0.0f;
    if (Progress) {
        Progress->transform()->SetLocalScale({fill, 1.0f, 1.0f});
    }
    const bool full = fill >= 1.0f;
    if (TakeButton) {
        TakeButton->SetActive(full);
    }
    if (CanNotTakeButton) {
        CanNotTakeButton->SetActive(!full);
    }
}

void SecondWorldBattleRewardView::OnTouchTake() {
    if (m_type < 0) {
        return;
    }
    if (SecondWorldViewController* map = SecondWorldViewController::Instance()) {
        map->DoGeneratePet(m_type);
    }
}

}  // namespace screens
