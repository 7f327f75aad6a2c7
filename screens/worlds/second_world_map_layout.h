#pragma once
// The second world's map as the main scene holds it, built in code on a 1280 x 720 screen: the
// map of 4096 units square from tiles, clipped to the screen and dragged around, the villages on
// it (made at the first showing, when the stage table has loaded, five to a row in a winding
// road from the top-left corner), and over it the counter at the top, the four pet-piece slots
// along the left edge in a menu that folds away, and the first-world and exit buttons at the
// bottom right. It starts hidden.

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace battleview {
class WorldBattleViewController;
}

namespace screens {

class SecondWorldViewController;
class SecondWorldVillage;

// battle: the second world's battle screen, shown in the map's place during its battles.
SecondWorldViewController* BuildSecondWorldMap(engine::GameObject* parent,
                                               battleview::WorldBattleViewController* battle);
// The village of a stage of count, at its place under the villages' container.
SecondWorldVillage* BuildSecondWorldVillage(engine::GameObject* villages, int32_t stage, int32_t count);

// "pet_piece_{type + 1}" of the equipment atlas; "ui_world_village_{n}" of the interface atlas.
std::string PetPieceSprite(int32_t type);
std::string VillageSprite(int32_t image);
inline constexpr const char* kPetPieceAtlas = "Art/Equipments";

}  // namespace screens
