/*
 * Passes rank changes to their banners: the dungeon's is shown at once, while the tower's and the
 * raid's are stored in their lobby until its next Show.
 */
#include "screens/ranking/ranking_banners.h"

#include "screens/raid/world_raid_view_controller.h"
#include "screens/ranking/dungeon_rank_banner.h"
#include "screens/ranking/lobby_rank_banner.h"
#include "screens/towers/training_tower_view_controller.h"

namespace screens {

namespace {

// Holds a reference, not a raw pointer, and checks it when run, as the banner may be gone by then.
std::function<void()> ShowOnce(const engine::Ref<LobbyRankBanner>& banner, int32_t rank, int32_t diff) {
    return [banner, rank, diff] {
        if (LobbyRankBanner* shown = banner.Get()) {
            shown->Show(rank, diff);
        }
    };
}

}  // namespace

void RankingBanners::ShowDungeonRankingUpdate(int32_t rank, int32_t diff) {
    DungeonRankBanner::DoShow(rank, diff);
}

void RankingBanners::KeepTowerRankingUpdate(int32_t rank, int32_t diff) {
    if (TrainingTowerViewController* lobby = TrainingTowerViewController::Instance()) {
        lobby->RankingUpdateAction = ShowOnce(lobby->RankingUpdate, rank, diff);
    }
}

void RankingBanners::KeepRaidRankingUpdate(int32_t rank, int32_t diff) {
    // Without a lobby the change is dropped; a second change before the next Show replaces the
    // first.
    if (WorldRaidViewController* lobby = WorldRaidViewController::Instance()) {
        lobby->RankingUpdateAction = ShowOnce(lobby->RankingUpdate, rank, diff);
    }
}

}  // namespace screens
