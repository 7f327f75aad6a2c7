#pragma once
// The second world's map: a village per row of "Data/Hell" on a map 4096 units square that
// scrolls (the first opening shows its top-left corner, later ones the last place, which the save
// keeps), the counter of villages at rest, the four pet-piece slots that make a pet of their type
// once the price is held, the button back to the first world and the exit to the village. Its
// battles show on the second world's battle screen in front of it.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tween.h"
#include "screens/worlds/second_world_battle_reward_view.h"
#include "screens/worlds/second_world_village.h"
#include "screens/worlds/world_map_layout.h"

namespace battleview {
class WorldBattleViewController;
class WorldBattleResult;
}  // namespace battleview

namespace screens {

class SecondWorldViewController : public engine::Behaviour {
public:
    static constexpr float kMapSize = kWorldMapSize;

    engine::Ref<SecondWorldVillages> Flags;
    engine::Ref<engine::GameObject> UI;
    engine::Ref<engine::GameObject> WorldMap;
    // Its local position is the scroll offset.
    engine::Ref<engine::ScrollView> WorldMapScrollView;
    engine::Ref<battleview::WorldBattleResult> ResultView;
    engine::Ref<battleview::WorldBattleViewController> BattleViewController;
    // Index = pet piece type.
    std::array<engine::Ref<SecondWorldBattleRewardView>, 4> RewardView;
    engine::Ref<SecondWorldClearedStages> ClearedStages;
    // The menu of slots that folds away, as on the first map.
    std::vector<engine::Ref<engine::TweenPosition>> MenuFlipTweens;
    engine::Ref<engine::GameObject> FlipButton;

    // The map shown last; none before the first Show.
    static SecondWorldViewController* Instance();

    void Show();
    void Close();
    // The map hides and its battle screen shows for the stage; false when nothing was prepared.
    bool EnterBattle(int32_t stage);
    void ExitBattle();
    // A full stock of the type becomes a pet for a fitting opened hero: the price is taken and
    // the pet shown; without one the toast "NoExistsTargetHero" and nothing is taken.
    void DoGeneratePet(int32_t type);
    void OnTouchExit();
    void OnTouchToWorld1();
    void OnTouchMenuFlip();
    bool MenuShowing() const { return m_bMenuShowing; }
    // A won village's pieces fly from its reward amount to the slots of their types (over UI).
    void ThrowStageRewards(int32_t stage, const std::vector<int32_t>& types);

    // The scroll offset that shows the map's top-left corner on a view of w x h.
    static engine::Vector3 TopLeftOffset(float w, float h);
    // The scroll offset moves there (the view stays where it is on the screen).
    void ScrollTo(const engine::Vector3& offset);

protected:
    void LateUpdate() override;

private:
    std::shared_ptr<bool> m_asking = std::make_shared<bool>(false);
    bool m_bMenuShowing = true;
};

}  // namespace screens
