/*
 * Pays out raid rewards from the server's answers and hands the battle's outcome to the raid view.
 * Posting does all its work inside the score callback, so nothing is counted or earned before an
 * answer arrives. A claimed reward is paid straight from the reply passed in, and no state is kept
 * here, so the caller must run it once per reply.
 */
#include "game/battle/raid/world_raid_result.h"

#include "game/battle/raid/raid_phase_model.h"
#include "game/battle/raid/world_raid_battle_logger.h"
#include "game/battle/raid/world_raid_model.h"
#include "game/core/zr_resource.h"
#include "game/ports/raid_battle_view_port.h"
#include "game/progression/daily_mission_model.h"

namespace game {

void WorldRaidResult::Post(const std::shared_ptr<WorldRaidBattleLogger>& logger) {
    if (!logger) {
        return;
    }
    // The callback captures nothing, so it does not itself rely on the logger still existing when
    // the answer comes.
    WorldRaidModel::PostScore(*logger,
                              [](RaidServerResponse response, std::shared_ptr<WorldRaidContext> context,
                                 WorldRaidModel::Json rewards) {
                                  RaidBattleViewPort& view = RaidBattleViewPort::Current();
                                  // A success without a context is shown as a failure too, because
                                  // the figures below are read from the context.
                                  if (response != RaidServerResponse::Success || !context) {
                                      view.ShowScorePostFailed();
                                      return;
                                  }
                                  DailyMissionModel::Increase(DailyMissionType::RaidClear);
                                  RaidScorePosted posted;
                                  posted.totalScore = context->TotalScore;
                                  posted.ranking = context->Ranking;
                                  posted.tryCount = context->TryCount;
                                  // With missing or empty rewards the score is still shown, but no
                                  // soul stones are earned and no equipment is taken.
                                  if (rewards && rewards->size() > 0) {
                                      posted.souls = rewards->GetInt64("soul");
                                      if (posted.souls > 0) {
                                          ZrResource::Earn(ZrResourceTypes::SoulStone, posted.souls);
                                      }
                                      posted.equipments = RaidPhaseModel::TakeEquipments();
                                  }
                                  view.ShowScorePosted(posted);
                              });
}

void WorldRaidResult::EarnClaimedReward(const framework::ZrJson& reply) {
    const std::shared_ptr<const framework::ZrJson> rewards = reply.GetJson("rewards");
    if (!rewards) {
        return;
    }
    const std::shared_ptr<const framework::ZrJson> rank = rewards->GetJson("rank");
    const std::shared_ptr<const framework::ZrJson> tries = rewards->GetJson("try");
    // A missing part counts as 0: a reply with just a "rank" of 30 gems earns 30 gems and no soul
    // stones.
    const int64_t gems = rank ? rank->GetInt64("gem") : 0;
    const int64_t souls = tries ? tries->GetInt64("soul") : 0;
    if (gems > 0) {
        ZrResource::Earn(ZrResourceTypes::Gem, gems);
    }
    if (souls > 0) {
        ZrResource::Earn(ZrResourceTypes::SoulStone, souls);
    }
}

}  // namespace game
