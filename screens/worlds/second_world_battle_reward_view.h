#pragma once
// One of the second world map's four pet-piece slots (index = pet piece type: melee, range,
// physical, magic): the pieces held against the price of one pet, the bar towards it, and the
// take button once the price is held, which makes the pet (SecondWorldViewController::DoGeneratePet).

#include <cstdint>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/values/sec_value_int32.h"

namespace screens {

class SecondWorldBattleRewardView : public engine::Behaviour {
public:
    engine::Ref<engine::Label> StockAmount;
    engine::Ref<engine::Sprite> Progress;
    // Where the pieces won fly to.
    engine::Ref<engine::GameObject> Title;
    engine::Ref<engine::GameObject> TakeButton;
    engine::Ref<engine::GameObject> CanNotTakeButton;

    // Binds the player's pieces of the type and the price of one pet of it, and shows them.
    void SetType(int32_t type);
    int32_t Type() const { return m_type; }
    // "{0:#,##0}/{1:#,##0}": the pieces held (0 unbound) and the price.
    std::string CurrentStockString() const;
    // Nothing while unbound.
    void UpdateData();
    void OnTouchTake();

protected:
    void FixedUpdate() override { UpdateData(); }

private:
    // Read anew each time, so a save page loaded since leaves no stale counter behind.
    const framework::SecValueInt32* CurrentPiece() const;
    const framework::SecValueInt32* NeedPiece() const;

    int32_t m_type = -1;
};

}  // namespace screens
