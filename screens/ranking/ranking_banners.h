#pragma once
// The rankings' way to the rank banners while the main scene lives: a dungeon change shows the
// dungeon's banner at once; a challenge-tower or raid change is kept in that lobby's
// RankingUpdateAction, which its next Show runs (a newer change replaces one not yet shown). A
// change for a lobby that has not been made is dropped.

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/ranking_port.h"

namespace screens {

class RankingBanners : public engine::Behaviour, public game::RankingPort {
public:
    void ShowDungeonRankingUpdate(int32_t rank, int32_t diff) override;
    void KeepTowerRankingUpdate(int32_t rank, int32_t diff) override;
    void KeepRaidRankingUpdate(int32_t rank, int32_t diff) override;

protected:
    void Awake() override { m_installed += game::RankingPort::Install(*this); }
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    framework::HookHandles m_installed;
};

}  // namespace screens
