#pragma once
// The rank banners as their hosts hold them: a framed rank line on its own panel. The lobbies'
// banner starts inactive at (x, y) under its lobby; the dungeon's waits with its body hidden
// left of the screen and slides in to (x, y).

namespace engine {
class GameObject;
}

namespace screens {

class DungeonRankBanner;
class LobbyRankBanner;

LobbyRankBanner* BuildLobbyRankBanner(engine::GameObject* lobby, float x, float y);
DungeonRankBanner* BuildDungeonRankBanner(engine::GameObject* screen, float x, float y);

}  // namespace screens
