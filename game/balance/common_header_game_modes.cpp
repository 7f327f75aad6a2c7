/*
 * Answers the entry, price and reward questions of the store-upgrade and world battles, and fills
 * the battle pass amount tables. The entry checks read the dungeon floor from the shared
 * CommonStatus. A world battle reward is put together from three lookups with the same slot index:
 * its type, its base amount and its cap.
 */
#include "game/balance/common_header_game_modes.h"

#include "engine/core/random.h"
#include "game/balance/common_header.h"
#include "game/core/common_status.h"

namespace game {

ZrResource CommonHeader_HouseUpgrade::TryPrice(int32_t tries, int64_t rowPrice) const {
    // Tries count from 1, so the first adds 0 percent. Try 3 on a row of 1000 adds 50 x 2 = 100
    // percent and costs 2000.
    const framework::SecValueRatio increase(TryPriceIncreaseRatio.Value() * (tries - 1), 100);
    return ZrResource(ZrResourceTypes::Gold, increase.GetAndAdd(rowPrice));
}

bool CommonHeader_HouseUpgrade::CanEnter() const {
    // Opens at a stored floor of 199, which is floor 200 when counted from 1.
    return CommonStatus::Instance().DungeonFloor.Value() >= Condition.Value() - 1;
}

bool CommonHeader_WorldBattle::CanEnterWorldBattle() const {
    return CommonStatus::Instance().DungeonFloor.Value() + 1 >= DungeonFloorCondition.Value();
}

ZrResourceTypes CommonHeader_WorldBattle::GetRewardType(int32_t idx) const {
    switch (idx) {
        case 0: {
            // Starting with the captain's pieces keeps the list non-empty when no hero is opened.
            // The pick is random per call, so a caller must keep the result rather than ask again.
            std::vector<ZrResourceTypes> pieces{ZrResource::PieceType(ZrResource::CaptainHeroType, 0)};
            for (ZrResourceTypes piece : CommonHeader::Inputs().OpenedHeroPieceTypes()) {
                pieces.push_back(piece);
            }
            return pieces[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(pieces.size())))];
        }
        case 1:
            return ZrResourceTypes::FameCoin;
        case 2:
            return ZrResourceTypes::TowerKey;
        case 3:
            return ZrResourceTypes::RaidTicket;
        default:
            // Stands for no reward, in step with the 0 and nullptr the next two methods give for
            // such a slot.
            return ZrResourceTypes::NumberOfTypes;
    }
}

int32_t CommonHeader_WorldBattle::GetBaseReward(int32_t idx) const {
    switch (idx) {
        case 0:
            return HeroPieceBaseRewards.Value();
        case 1:
            return HeroCoinBaseRewards.Value();
        case 2:
            return TowerKeyBaseRewards.Value();
        case 3:
            return RaidTicketBaseRewards.Value();
        default:
            return 0;
    }
}

const framework::SecValueInt32* CommonHeader_WorldBattle::GetMax(int32_t idx) const {
    switch (idx) {
        case 0:
            return &HeroPieceMaxRewards;
        case 1:
            return &HeroCoinMaxRewards;
        case 2:
            return &TowerKeyMaxRewards;
        case 3:
            return &RaidTicketMaxRewards;
        default:
            return nullptr;
    }
}

const framework::SecValueInt32* CommonHeader_WorldBattle::NeedPetPiece(int32_t type) const {
    return balance::At(PetPiecesForGacha, type);
}

namespace {
std::vector<balance::Ints> Rows(int32_t a, int32_t b, int32_t c) {
    std::vector<balance::Ints> rows;
    // 25 rows, one for each entry of a pass's condition list.
    for (int32_t i = 0; i < 25; ++i) {
        rows.push_back(balance::IntArray({a, b, c}));
    }
    return rows;
}
}  // namespace

// The three numbers follow the columns of RewardTypes: pass 1 gives 1200 seconds of automatic
// touch free, and 100 gems and 100 souls when bought.
CommonHeader_BattlePass::CommonHeader_BattlePass()
    : Pass1Amounts(Rows(1200, 100, 100)), Pass2Amounts(Rows(20, 150, 1)), Pass3Amounts(Rows(20, 150, 1)) {}

}  // namespace game
