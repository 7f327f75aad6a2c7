#pragma once
// The result panels of the challenge and the hard tower. A win reveals the panel part by part
// with sounds (title, top, middle, then the bottom with the take button and the switches); once
// the bottom shows with repeat or auto on, a 5 s countdown on the switch's label re-enters the
// battle by itself, once: the same floor (repeat) or the next (auto). A loss shows everything at
// once and never re-enters by itself; the take button follows the switches either way.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/resource_types.h"
#include "ui/units/hero_skill_slot_image.h"
#include "ui/widgets/zr_check_box.h"

namespace game {
class ChallengeTowerDataRow;
class HardTowerDataRow;
class HeroSkillBook;
class HeroUnitViewPort;
class TowerBattleBase;
class ZrResource;
}  // namespace game

namespace battleview {

// A repeat or auto switch's caption: "{title} (-)" while off; counting, the whole seconds left of
// seconds ("{title} (5)" .. "(1)"), and "{title} (0)" once they are up.
std::string CountdownCaption(const std::string& title, bool counting, float counted, float seconds);

// A reward icon shown for its resource type.
struct RewardIcon {
    game::ZrResourceTypes type;
    engine::Ref<engine::GameObject> icon;
};

class TowerBattleResult : public engine::Behaviour {
public:
    static constexpr float kCountdownSeconds = 5.0f;

    engine::Ref<engine::GameObject> WinTitle;
    engine::Ref<engine::GameObject> LoseTitle;
    engine::Ref<engine::GameObject> Top;
    engine::Ref<engine::GameObject> Bottom;
    engine::Ref<engine::Label> ClearRewardTitle;
    engine::Ref<engine::Label> ClearReward;
    engine::Ref<engine::Label> ChallengeReward1;
    engine::Ref<engine::GameObject> AutoCount;
    engine::Ref<engine::Label> ButtonText;
    engine::Ref<engine::GameObject> AdsReward;
    engine::Ref<ui::ZrCheckBox> RepeatMode;
    engine::Ref<ui::ZrCheckBox> AutoMode;
    float RepeatCounter = 0.0f;

    // The take button: repeat re-enters the floor, auto the next one, else back to the lobby.
    void OnTouchTake();
    // The labels of the switches: the count on the one that is on, " (-)" on both when off.
    void UpdateRepeatText();
    bool WillDoAutoMode() const { return m_bWillDoAutoMode; }

protected:
    TowerBattleResult(game::TowerBattleBase& (*model)(), int32_t (*maxFloor)(), bool hard)
        : m_model(model), m_maxFloor(maxFloor), m_hard(hard) {}
    void Start() override;
    void FixedUpdate() override;

    game::TowerBattleBase& Model() const { return m_model(); }
    // What a win and a loss begin with: the countdown off, the titles, the panel shown, the
    // icons hidden.
    void BeginWin();
    void BeginLose(game::ZrResourceTypes iconType);
    void ShowIcon(game::ZrResourceTypes type);
    void HideIcons();
    // The reveal; beforeTop runs just before the top part shows, middle is the middle part.
    engine::Routine Reveal(std::function<void()> beforeTop, engine::GameObject* middle);
    // The mode's key cost and what else refuses the switches (with its toast).
    virtual bool CheckCanUseAutoRepeatMode() = 0;
    // The mode's reward icons.
    virtual std::array<RewardIcon, 3> Icons() const = 0;

private:
    bool OnRepeatChanged(bool on);
    bool OnAutoChanged(bool on);
    void SetSwitchesShown(bool shown);
    bool Enter(int32_t floor);

    game::TowerBattleBase& (*m_model)();
    int32_t (*m_maxFloor)();
    bool m_hard;
    bool m_bWillDoAutoMode = false;
};

class TrainingTowerBattleResult : public TowerBattleResult {
public:
    TrainingTowerBattleResult();

    engine::Ref<engine::GameObject> Middle;
    engine::Ref<engine::GameObject> ClearRewardGem;
    engine::Ref<engine::GameObject> ClearRewardGold;
    engine::Ref<engine::GameObject> ClearRewardSoul;

    // earnReward pays the floor's reward; it is called here once.
    void Win(const game::ChallengeTowerDataRow& data, bool isFirstClear, int32_t numberOfRunes,
             const std::function<void()>& earnReward);
    void Lose(const game::ChallengeTowerDataRow& data, bool isFirstTime);

protected:
    bool CheckCanUseAutoRepeatMode() override;
    std::array<RewardIcon, 3> Icons() const override;
};

class HardTowerBattleResult : public TowerBattleResult {
public:
    HardTowerBattleResult();

    engine::Ref<engine::GameObject> WinMiddle;
    engine::Ref<engine::GameObject> LoseMiddle;
    engine::Ref<engine::GameObject> ClearRewardGem;
    engine::Ref<engine::GameObject> ClearRewardBlackGold;
    engine::Ref<engine::Transform> PositionGuide;
    // The won book's picture: its tier frame and its skill's icon.
    engine::Ref<ui::HeroSkillSlotImage> SkillSlot;
    bool didTakeSkillBook = false;

    // reward: what the model has already paid; book: the skill books won (amount 0: none).
    void Win(const game::HardTowerDataRow& data, bool isFirstClear, const game::HeroSkillBook& book,
             const game::ZrResource& reward);
    void Lose(const game::HardTowerDataRow& data, bool isFirstTime);
    // The hero shown on loan, until the next result gives it back.
    game::HeroUnitViewPort* HeroOnLoan() const { return m_unitView.get(); }

protected:
    void OnDestroy() override;
    bool CheckCanUseAutoRepeatMode() override;
    std::array<RewardIcon, 3> Icons() const override;

private:
    void ReturnHero();
    void PlaceHero();

    std::shared_ptr<game::HeroUnitViewPort> m_unitView;
};

}  // namespace battleview
