#pragma once
// The dungeon half of the main screen. The player earns gold here by tapping: the view reads the
// screen's touches itself, counts those inside its touch area while the main screen shows with
// no popup open and no macro block, and pays them through touch gold with the missions, the
// touch achievement, the coin shower, the touch sound and the macro monitor. It also pays the
// auto-touch buff's taps, shows the floor (or the repeat counter), the boss look and the stun
// effect, and forwards to the dungeon's decorations.
//
// For the dungeon fight it is the geometry (game::DungeonViewPort, filled while it lives): battle
// spots from its hero zone, hit points from the monster's hit zones, the unit layer, the effect
// panel, the monster's stand and HP bar and the damage numbers' start. Its unit layer has the
// monster at (0, 0) and the hero zone's near bottom corner at (-100, -150), as the headless
// dungeon has.
//
// A start-up view: it prepares once the tables are loaded (binds the fight, the touch-gold label
// and the floor) and is never unprepared again.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/vector3.h"
#include "engine/render/geometry.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/widget.h"
#include "framework/hooks/hook_handle.h"
#include "framework/text/language_free_text.h"
#include "framework/text/translatable.h"
#include "game/ports/dungeon_view_port.h"
#include "ui/widgets/startup_object.h"

namespace battleview {
class BattleEffects;
class DropCoinAnimation;
class EffectPanel;
class SkeletonUnitViewMakers;
class UnitHPBar;
}  // namespace battleview

namespace screens {

class DungeonBossBookButton;
class DungenDecoViewController;

class DungeonViewController : public ui::StartupObject,
                              public game::DungeonViewPort,
                              public framework::ITranslatable {
public:
    // The touch area in the view's own units.
    static constexpr float kTouchLeft = -1550.0f;
    static constexpr float kTouchRight = 0.0f;
    static constexpr float kTouchBottom = 0.0f;
    static constexpr float kTouchTop = 800.0f;
    static constexpr int kMaxTouchesPerFrame = 10;
    // The auto-touch sound plays at most this often (seconds of game time).
    static constexpr float kAutoTouchSoundInterval = 0.16666667f;

    // Set in the scene.
    engine::Ref<engine::Widget> HeroBattleZone;
    engine::Ref<engine::Label> Floor;
    engine::Ref<engine::Label> TouchGoldAmount;
    engine::Ref<battleview::DropCoinAnimation> DropCoinEffectTouch;
    engine::Ref<battleview::DropCoinAnimation> DropCoinEffectBuff;
    engine::Ref<engine::GameObject> BossBattleEffect;
    engine::Ref<DungenDecoViewController> DungeonDeco;
    engine::Ref<battleview::EffectPanel> EffectPanelView;
    engine::Ref<engine::UICamera> mCamera;
    engine::Ref<DungeonBossBookButton> BossBookButton;
    engine::Ref<engine::Label> RemainTime;
    engine::Ref<engine::Sprite> RemainTimeProgress;
    engine::Ref<engine::Transform> MonsterPositionTrans;
    engine::Ref<engine::GameObject> StunEffect;
    engine::Ref<engine::TweenAlpha> BossBG;
    std::vector<engine::Ref<engine::Widget>> Hitzones;
    engine::Ref<engine::GameObject> RepeatButton;
    engine::Ref<engine::Label> RepeatButtonLabel;
    engine::Ref<engine::Transform> DungeonDamageEffectPositionTrans;
    // The layer the units stand in (the battle spots and hit points are given in it).
    engine::Ref<engine::Transform> Units;
    // The width the remaining-time bar has when full.
    int RemainTimeBarWidth = 200;

    DungeonViewController();
    ~DungeonViewController() override;

    // The view, or none before its prepare routine ran.
    static DungeonViewController* Instance() { return m_inst.Get(); }

    // Whether a point of the view's own space lies in the touch area (edges included).
    static bool InTouchArea(const engine::Vector3& local);
    // One frame's taps: at most ten touches in their first frame, counted inside the touch area.
    void checkTouchGold();
    // Pays one tap (isTouch) or one auto touch.
    void doTouchGold(bool isTouch);
    // The repeat button's action.
    void ExitRepeatMode();

    // game::DungeonViewPort
    void CheckDecos() override;
    void ShowStunEffect(double seconds) override;
    void TakeAllSoulDrops() override;
    engine::Vector3 GetBattlePosition(int32_t dist) override;
    engine::Vector3 GetBattlePositionForTutorial(int32_t dist) override;
    engine::Vector3 MonsterHitZoneRandomOffset(int32_t attackRange) override;
    engine::Vector3 PlaceHero(game::UnitViewPort* view, const engine::Vector3& villagePosition) override;
    engine::Transform* HeroBattleZoneTransform() override;
    engine::Transform* EffectPanel() override;
    engine::Transform* MonsterPosition() override { return MonsterPositionTrans.Get(); }
    engine::Transform* DungeonDamageEffectPosition() override {
        return DungeonDamageEffectPositionTrans.Get();
    }
    std::shared_ptr<game::UnitHPBarPort> MonsterHPBar() override;
    void SetRemainTimeVisible(bool visible) override;
    void SetRemainTime(const std::string& text, float share) override;
    void SetRemainTimeColor(const std::string& hex) override;
    void UpdateFloor() override;
    void EnterBossStage() override;
    void ExitBossStage() override;
    void ShowBossRewards() override;

    // framework::ITranslatable
    void ApplyTranslate() override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    engine::Routine prepare() override;

private:
    engine::Vector3 BattlePosition(int32_t dist, int32_t height);
    engine::Routine HideStunAfter(double seconds);
    void TapAt(engine::PointF screen);

    float autoTouchSound = 0.0f;
    std::shared_ptr<battleview::UnitHPBar> m_monsterHPBar;
    std::unique_ptr<battleview::SkeletonUnitViewMakers> m_unitViews;
    std::unique_ptr<battleview::BattleEffects> m_effects;
    framework::HookHandles m_installed;
    int32_t m_translatorId = -1;

    static inline engine::Ref<DungeonViewController> m_inst;
    static inline framework::LanguageFreeText txtTouchGold{"TouchGold"};
};

}  // namespace screens
