#pragma once
// The hero management popup (kind 5, the main menu's management button): every hero of one tier
// in one list, the captain's row first, then the tier's opened heroes in type order. Each row has
// a gold ATT and a gold HP slot (the selected number of levels at once) and a reinforcement slot
// (pieces and gold); a button above the list upgrades the lowest ATT or HP level of the tier, and
// each row opens its hero's own upgrade popup (the captain's: kind 16). The step and the last
// tier tab are the popup's class-wide choices.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/multiple_upgrade_price.h"
#include "game/core/zr_resource_set.h"
#include "game/town/hero_upgrade.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"
#include "ui/units/tier_tabs.h"

namespace game {
class Hero;
class ReinforceUpgradable;
class Upgradable;
}  // namespace game

namespace ui {

// One gold-bought stat of a row: its levels, the stat shown now and after the selected levels, and
// their gold price.
class ManagementPopupCellSlotData {
public:
    using RatioSource = std::function<framework::SecValueRatio()>;

    // The hero must outlive the slot.
    ManagementPopupCellSlotData(game::Hero& hero, game::HeroStatLine line, RatioSource reinforceBonus,
                                RatioSource soulBonus, std::optional<framework::SecValueRatio> manip);
    ~ManagementPopupCellSlotData();

    game::HeroStatLine Line() const { return m_line; }
    int32_t Level() const;
    int32_t TargetLevel() const;
    int64_t CurStat();
    int64_t TargetStat();
    int64_t TargetPrice();
    bool HasMoreLevel();
    bool CanLevelUp();
    bool TryLevelUp();

private:
    // A cached stat, worked out again when a level or a bonus it rests on changed.
    struct CachedStat {
        int32_t level = -1;
        int32_t reinforceLevel = -1;
        int32_t bonusNumerator = -1;
        int32_t bonusDenominator = -1;
        int64_t value = 0;
    };
    int64_t StatAt(int32_t level, CachedStat& cache);

    game::Hero& m_hero;
    game::HeroStatLine m_line;
    std::unique_ptr<game::Upgradable> m_upgradable;
    std::unique_ptr<game::MultipleUpgradePrice> m_priceHelper;
    std::unique_ptr<game::ReinforceUpgradable> m_reinforceUpg;
    RatioSource m_getReinforceUpg;
    RatioSource m_getSoulUpg;
    std::optional<framework::SecValueRatio> m_manip;
    CachedStat m_curStat;
    CachedStat m_targetStat;
};

// The reinforcement of a row: pieces of the hero and gold for one level.
class ManagementPopupCellReinforceSlotData {
public:
    explicit ManagementPopupCellReinforceSlotData(game::Hero& hero);
    ~ManagementPopupCellReinforceSlotData();

    // "+{level} ▶ +{level + 1}".
    std::string Stat() const;
    // The owned and the needed pieces, red while too few are owned.
    std::string TargetCanPrice();
    std::string TargetGoldPrice();
    bool HasMoreLevel() const { return true; }
    bool CanLevelUp();
    bool TryLevelUp();

private:
    game::Hero& m_hero;
    std::unique_ptr<game::ReinforceUpgradable> m_upgradable;
    int32_t m_pieceType = 0;
};

class ManagementPopupCellData : public ReuseCellData {
public:
    explicit ManagementPopupCellData(std::shared_ptr<game::Hero> hero);
    ~ManagementPopupCellData() override;

    int32_t Type() const;
    int32_t Tier() const;
    std::string Name() const;
    game::Hero& Hero() const { return *m_hero; }
    ManagementPopupCellSlotData& Damage() { return *m_dmg; }
    ManagementPopupCellSlotData& HP() { return *m_hp; }
    ManagementPopupCellReinforceSlotData& Reinforce() { return *m_reinforce; }

private:
    std::shared_ptr<game::Hero> m_hero;
    std::unique_ptr<ManagementPopupCellSlotData> m_dmg;
    std::unique_ptr<ManagementPopupCellSlotData> m_hp;
    std::unique_ptr<ManagementPopupCellReinforceSlotData> m_reinforce;
};

// A gold stat slot of a row: its level, "now ▶ after" and the price, and the gain counting up for
// 1.5 s after an upgrade (then held 0.8 s).
class ManagementPopupCellSlot : public engine::Behaviour {
public:
    static constexpr float kAnimatingTime = 1.5f;
    static constexpr float kHoldTime = 0.8f;

    engine::Ref<engine::Label> Level;
    engine::Ref<engine::Label> Stat;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> Increase;
    engine::Ref<engine::GameObject> MaxLevel;
    engine::Ref<engine::GameObject> HasMoreLevel;
    engine::Ref<engine::GameObject> CanUpgrade;
    engine::Ref<engine::GameObject> CanNotUpgrade;

    void Set(ManagementPopupCellSlotData* data);
    void updateData();
    // The slot's button (and the minimum-level button's): the selected levels when affordable.
    void TryUpgrade();
    void StartAnimating();
    bool IsAnimating() const { return m_bNeedAnimating; }
    ManagementPopupCellSlotData* Data() const { return m_data; }

protected:
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void EndAnimating();

    ManagementPopupCellSlotData* m_data = nullptr;
    bool m_bNeedUpdate = false;
    bool m_bNeedAnimating = false;
    int64_t m_increaseFrom = 0;
    int64_t m_increaseTo = 0;
    float m_animatingTime = 0;
};

class ManagementPopupReinforceCellSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Label> Stat;
    engine::Ref<engine::Label> CanPrice;
    engine::Ref<engine::Label> GoldPrice;
    engine::Ref<engine::GameObject> MaxLevel;
    engine::Ref<engine::GameObject> HasMoreLevel;
    engine::Ref<engine::GameObject> CanUpgrade;
    engine::Ref<engine::GameObject> CanNotUpgrade;
    engine::Ref<ManagementPopupCellSlot> ATTSlot;
    engine::Ref<ManagementPopupCellSlot> HPSlot;

    void Set(ManagementPopupCellReinforceSlotData* data);
    void updateData();
    // The reinforce button: one level when the pieces and the gold suffice.
    void TryUpgrade();

protected:
    void FixedUpdate() override;

private:
    ManagementPopupCellReinforceSlotData* m_data = nullptr;
    bool m_bNeedUpdate = false;
};

class ManagementPopupCell : public ReuseCell<ManagementPopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/ManagementPopupCell";
    static constexpr int kWidth = 1160;
    static constexpr int kHeight = 150;

    engine::Ref<engine::Label> Name;
    engine::Ref<ManagementPopupCellSlot> Damage;
    engine::Ref<ManagementPopupCellSlot> HP;
    engine::Ref<ManagementPopupReinforceCellSlot> Reinforce;
    engine::Ref<engine::TweenAlpha> NotiEffect;

    using ReuseCell<ManagementPopupCellData>::UpdateData;
    void UpdateData() override;
    // The row's hero's own upgrade popup: the captain's, or the hero store's at the row's tier.
    void ShowUpgradePopup();
    void ShowNotiEffect();
    void NotiEffectFinished();

    static void RegisterTemplate();
};

class ManagementPopup : public PopupBase {
public:
    engine::Ref<UIReuseGrid> Grid;
    TierTabs::Toggles TabToggles;
    engine::Ref<engine::GameObject> MinLevelButtonEnabled;
    engine::Ref<engine::GameObject> MinLevelButtonDisabled;
    engine::Ref<engine::Label> StepLabel;

    // The class-wide choices, kept across openings for the game's run.
    static inline int32_t UpgradeStep = 0;
    static inline int32_t lastTab = TierTabs::kNone;
    // Back to their first values (a new game root).
    static void ResetChoices();

    static ManagementPopup* Instance() { return m_instance.Get(); }
    // When the popup is open: every visible row redrawn, then the minimum-level choice.
    static void UpdateCellData();

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    void OnTab1() { OnTouchTab(0); }
    void OnTab2() { OnTouchTab(1); }
    void OnTab3() { OnTouchTab(2); }
    void OnTab4() { OnTouchTab(3); }
    void OnTab5() { OnTouchTab(4); }
    void OnTouchTab(int32_t targetTier);
    void TouchUpgrade1() { updateCellDatas(0); }
    void TouchUpgrade2() { updateCellDatas(1); }
    void TouchUpgrade3() { updateCellDatas(2); }
    void OnTouchMoreStep() { updateCellDatas(UpgradeStep + 1); }
    void OnTouchLessStep() { updateCellDatas(UpgradeStep - 1); }
    void updateCellDatas(int32_t step);

    void UpdateMinLevelInfo();
    void UpdateMinLevelUpgradeButton();
    void OnTouchMinLevelUpgrade();

    int32_t CurrentTab() const { return m_curTab; }
    // The hero the minimum-level button upgrades and its row; none without a choice.
    const game::Hero* MinLevelHero() const { return m_minLevelHero.get(); }
    int32_t MinLevelHeroIndex() const { return m_minLevelHeroIndex; }
    game::HeroStatLine MinLevelLine() const { return m_minLevelLine; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void FixedUpdate() override;

private:
    void SetMinLevelButton(bool enabled);

    std::optional<game::ZrResourceSet> m_minLevelPriceForMonitor;
    std::shared_ptr<game::Hero> m_minLevelHero;
    int32_t m_minLevelHeroIndex = 0;
    game::HeroStatLine m_minLevelLine = game::HeroStatLine::ATT;
    int32_t m_curTab = TierTabs::kNone;
    std::vector<std::unique_ptr<ManagementPopupCellData>> m_items;

    static inline engine::Ref<ManagementPopup> m_instance;
};

}  // namespace ui
