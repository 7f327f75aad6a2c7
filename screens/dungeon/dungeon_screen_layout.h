#pragma once
// The dungeon half of the main screen as the main scene builds it: the dungeon view and its
// layers (units, effects), labels, the boss booking button, the dungeon decorations, the
// hidden-time banner, the rank banner, the hero piece banner and the top bar (resource panel and buff bar).
// The dungeon half is the lower half of the scene's 1280 x 720 units; the view's touch area
// [-1550, 0] x [0, 800] is fitted over it.

#include "engine/scene/game_object.h"

namespace battleview {
class HeroPieceDrop;
}

namespace ui {
class ResourcePanel;
class TopBarBuffs;
}  // namespace ui

namespace screens {

class DungeonBossBookButton;
class DungeonHideRewardView;
class DungeonRankBanner;
class DungeonViewController;
class DungenDecoViewController;

struct DungeonScreen {
    engine::GameObject* root = nullptr;
    DungeonViewController* view = nullptr;
    DungeonBossBookButton* bookButton = nullptr;
    DungenDecoViewController* decorations = nullptr;
    DungeonHideRewardView* hiddenReward = nullptr;
    DungeonRankBanner* rankBanner = nullptr;
    battleview::HeroPieceDrop* pieceDrop = nullptr;
    ui::ResourcePanel* resources = nullptr;
    ui::TopBarBuffs* buffs = nullptr;
};

// Builds the dungeon half under the scene root (whose camera draws it).
DungeonScreen BuildDungeonScreen(engine::GameObject* sceneRoot);

}  // namespace screens
