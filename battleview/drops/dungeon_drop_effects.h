#pragma once
// The battle effects with the dungeon's drops: soul drops (their rules, dropping and the
// hidden dungeon's drops) and the hero piece banner. The dungeon view puts this in place of the
// plain effects while it lives.

#include "battleview/effects/battle_effects.h"

namespace battleview {

class DungeonDropEffects final : public BattleEffects {
public:
    bool CheckSoulDrop() override;
    void DropSoul(game::UnitViewPort* near) override;
    bool SoulDropMaxExceeded() override;
    void ShowHeroPieceDrop(int32_t pieceType, int64_t amount) override;
};

}  // namespace battleview
