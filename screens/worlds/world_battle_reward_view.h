#pragma once
// One of the first world map's four idle reward slots (0 hero pieces, 1 fame coins, 2 tower
// keys, 3 raid tickets): its daily amount, its stock against the cap (a red MAX once full), the
// bar towards the next whole-hour accrual, and the take button while a whole unit waits.

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace screens {

class WorldBattleRewardView : public engine::Behaviour {
public:
    engine::Ref<engine::Label> StockAmount;
    engine::Ref<engine::Label> AmountADay;
    engine::Ref<engine::Sprite> Progress;
    engine::Ref<engine::GameObject> TakeButton;
    engine::Ref<engine::GameObject> CanNotTakeButton;

    // Binds the slot and shows it.
    void SetRewardMarker(int32_t kind);
    // Nothing without a bound slot.
    void UpdateData();
    void OnTouchTake();

protected:
    void FixedUpdate() override { UpdateData(); }

private:
    int32_t m_kind = -1;
};

}  // namespace screens
