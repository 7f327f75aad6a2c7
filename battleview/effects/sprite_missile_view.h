#pragma once
// The pooled sprite missile: placed at its shooter for a screen, fired inside an effect panel at
// a target, it flies in a straight line showing its row's three frames (0.3 s each) and, on
// arrival, calls back into the battle, shows its impact and plays the hero attack sound. Every
// fired missile is moved together once a frame by one parallel job (DoUpdateParallel), which the
// director's late step runs first among its parallel movements.
//
// A flight of zero length lands at once. A missile placed and not fired stays in its screen's
// list until fired, returned or cleaned up, and is not moved meanwhile.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battleview/effects/mono_object_pool.h"
#include "battleview/units/unit_missile_view.h"
#include "engine/scene/object.h"
#include "framework/hooks/hook.h"
#include "game/battle/unit_view_port.h"
#include "game/ports/screen_port.h"

namespace engine {
class Sprite;
}

namespace battleview {

class SpriteMissileView : public MonoObjectPool<SpriteMissileView>, public UnitMissileView {
public:
    static constexpr const char* TemplatePath = "Prefab/Missile/UnitMissileView";
    static constexpr float kFrameTime = 0.3f;
    static void BuildTemplate(engine::GameObject& root);

    // A missile for the row, not placed yet and inactive; none without the template.
    static SpriteMissileView* Get(const game::UnitMissileDataRow& row);
    // Returns every missile placed on the screen, without their callbacks.
    static void CleanUp(game::ScreenStage stage);
    // Moves every fired missile by one frame and lands those that arrived (the director only).
    static void DoUpdateParallel(float deltaTime);
    // Whether the dungeon's missiles move: false while the dungeon is hidden.
    static bool DungeonActive();
    static void SetDungeonActive(bool active);
    // Whether a screen's impacts are hidden (its low-performance switch): asked of the mode that
    // installs an answer, false until then.
    static framework::Hook<bool(game::ScreenStage)>& LowPerformance();
    // The missiles placed on a screen and not yet returned, in placing order.
    static std::size_t ActiveCount(game::ScreenStage stage);

    void Place(UnitView& from, game::BattleStage stage,
               const std::optional<std::string>& impactEffect) override;
    // The same row placed again at the same shooter, screen and impact.
    SpriteMissileView* Clone() override;
    void Fire(engine::Transform* effectPanel, engine::Transform* to, std::function<void()> callback,
              const engine::Vector3& offset) override;
    void Return() override;
    engine::Vector3 LocalScale() const override;
    void SetLocalScale(const engine::Vector3& scale) override;
    bool HideImpact() const;

    bool IsFired() const { return m_bIsFired; }
    const engine::Vector3& TargetPosition() const { return m_targetPosition; }
    const engine::Vector3& MoveDelta() const { return m_moveDelta; }
    int32_t Speed() const { return m_data.Speed; }
    int FrameIndex() const { return m_index; }
    game::ScreenStage Stage() const { return m_stage; }

protected:
    void LateUpdate() override;

private:
    void updateSprite();
    void fireLinear();
    void DoImpact();

    engine::Ref<engine::Sprite> m_image;
    engine::Ref<engine::GameObject> m_parentView;
    game::ScreenStage m_stage = game::ScreenStage::NumberOfStage;
    game::BattleStage m_battleStage = game::BattleStage::None;
    game::UnitMissileDataRow m_data{"", 1.0f, 0, 0, 0};
    game::UnitDirection m_direction = game::UnitDirection::Left;
    std::optional<std::string> m_impactEffect;
    std::array<std::string, 3> m_spriteNames;
    UnitView* m_shooter = nullptr;
    int m_index = 0;
    bool m_bIsFired = false;
    bool m_bIsListed = false;
    // Counts the flights, so a landing is never taken for a later flight's.
    uint32_t m_flight = 0;
    float m_timeDelta = 0.0f;
    engine::Vector3 m_targetPosition;
    std::function<void()> m_callback;
    engine::Vector3 m_scaleManip = engine::Vector3::One();
    engine::Vector3 m_moveDelta;
};

// The screen a battle shows on: the towers on the tower screen, the raid's stages on the raid's,
// both worlds on the world screen; none for a stage outside the battles.
game::ScreenStage ScreenOfBattle(game::BattleStage stage);
// The sorting layer of a screen's battle effects.
std::string EffectSortingLayer(game::ScreenStage stage);

}  // namespace battleview
