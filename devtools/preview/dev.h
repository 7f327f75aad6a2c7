#pragma once
// The skin and attack preview (`herotown --preview` in a developer build): rows of every skin of
// the unit skeletons, and one hero (or a captain costume) attacking one monster with its
// missiles, again and again at the attack timer's pace. Its references are set by the scene's
// builder (preview_scene.h); its controls call setup, ShowHero and ShowMonster.
//
// Skin layout, once before the first frame: each row's skins but "default", in stored order,
// become copies of the row's template skeleton spread over the row's width (w = width / (skins
// - 1), integer), each with a copy of the row's template label naming it; then both templates
// are hidden. Shown views are the preview's own: a replaced one is destroyed, not pooled.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/monster_unit_view.h"
#include "battleview/units/skeleton_view.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/balance/balance_types.h"
#include "game/battle/common/unit_attack_control.h"
#include "game/units/unit_missile_data.h"

namespace devtools {

class Dev : public engine::Behaviour {
public:
    // Seconds between the end of one attack and the start of the next.
    static constexpr float kAttackPeriod = 0.8f;
    // Where a row's labels stand: the first two rows stagger theirs above the figures.
    static constexpr int kLabelBelow = -25;
    static constexpr int kFirstRowLabelAbove = 200;
    static constexpr int kSecondRowLabelAbove = 117;

    engine::Ref<engine::GameObject> UnitPosition;
    engine::Ref<engine::GameObject> TargetPosition;
    engine::Ref<engine::GameObject> EffectPanel;
    // Per row: its widget (the width the skins spread over), its template skeleton with the
    // resource path copies are made from, and its template label.
    std::vector<engine::Ref<engine::Widget>> Rows;
    std::vector<engine::Ref<battleview::SkeletonView>> Skeletons;
    std::vector<std::string> SkeletonPaths;
    std::vector<engine::Ref<engine::Label>> Labels;

    // Reads and parses the unit model's tables; ShowHero and ShowMonster work once it has ended.
    engine::Routine setup();
    bool IsSetUp() const { return m_setUp; }

    // The hero of the type and tier, or the captain in the costume, under UnitPosition facing
    // right, attacking every kAttackPeriod with its missile rows. A type, tier or costume the
    // tables lack, or a call before setup has ended, shows nothing and logs.
    void ShowHero(int32_t type, int32_t tier);
    void ShowHero(game::CaptainCostumeTypes costume);
    // The monster of the table index under TargetPosition facing left; as above for an index
    // the table lacks.
    void ShowMonster(int32_t idx);

    battleview::HeroUnitView* CurrentView() const { return m_currentView.get(); }
    battleview::MonsterUnitView* MonsterView() const { return m_monsterView.get(); }
    const game::UnitAttackControl* AttackControl() const { return m_attackControl.get(); }
    const std::vector<game::UnitMissileDataRow>& CurrentMissileData() const { return m_currentMissileData; }

protected:
    void Start() override;
    // Once a frame after all updates: the attack timer gathers the frame's time.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void LayOutRow(size_t row);
    void Show(const game::HeroSkin& skin, std::vector<game::UnitMissileDataRow> missiles);
    void Attack();
    void AttackEnded();
    void ReturnTimer();

    std::shared_ptr<battleview::HeroUnitView> m_currentView;
    std::shared_ptr<battleview::MonsterUnitView> m_monsterView;
    std::shared_ptr<game::UnitAttackControl> m_attackControl;
    std::vector<game::UnitMissileDataRow> m_currentMissileData;
    bool m_setUp = false;
};

}  // namespace devtools
