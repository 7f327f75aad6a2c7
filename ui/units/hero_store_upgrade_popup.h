#pragma once
// The hero store upgrade popup (kind 0): one hero store, its five heroes C to SS in a list. An
// opened hero's cell offers the gold ATT and HP levels (the selected number at once), the soul
// levels, the reinforcement with pieces and gold and, for C to A before evolution, a preview of
// the evolved skin with a way to the shop's skin tab; a hero not yet opened shows what opening
// needs and its purchase. Each cell shows its hero, and its skin preview, through the shared unit
// render grid (cells 2 x CellIndex and +1). The first showing in a saved game runs a two-step
// guide that gives 5 gems a step. Opened by the village's stores, the management popup's rows
// and the hero-piece draw.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "game/core/multiple_upgrade_price.h"
#include "game/town/hero_upgrade.h"
#include "game/units/hero_types.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"
#include "ui/units/hero_upgrade_panel.h"
#include "ui/widgets/tutorial_action_bg.h"

namespace game {
class Hero;
class HeroBase;
class HeroUnitViewPort;
class Upgradable;
}  // namespace game

namespace ui {

class HeroStoreUpgradePopupCellData : public ReuseCellData {
public:
    HeroStoreUpgradePopupCellData(int32_t type, int32_t tier);
    ~HeroStoreUpgradePopupCellData() override;

    // None for a pair the tables lack.
    game::Hero* Hero() const { return m_hero.get(); }
    bool IsOpened() const;
    std::string AttackType() const;
    game::Upgradable& ATTUpgradable();
    game::Upgradable& HPUpgradable();
    game::MultipleUpgradePrice& ATTPriceHelper();
    game::MultipleUpgradePrice& HPPriceHelper();
    // The owned pieces over the reinforcement's need, at most 1; and "{owned}/{needed}".
    float PieceProgress() const;
    std::string CanAmount() const;

    // "{melee or range}/{physical or magic}" of the hero's row.
    static std::string GetAttackType(const game::HeroBase& hero);

private:
    std::shared_ptr<game::Hero> m_hero;
    std::unique_ptr<game::Upgradable> m_attUpgradable;
    std::unique_ptr<game::Upgradable> m_hpUpgradable;
    std::unique_ptr<game::MultipleUpgradePrice> m_attPriceHelper;
    std::unique_ptr<game::MultipleUpgradePrice> m_hpPriceHelper;
};

// The requirement lines of a hero not yet opened: the decoration points in red when short, then
// the reinforcements of the two next lower tiers.
class HeroStoreUpgradePopupOpenCondition : public engine::Behaviour {
public:
    static constexpr int kLines = 3;

    engine::Ref<engine::Widget> Area;
    std::array<engine::Ref<engine::Label>, kLines> Conditions;

    void SetCondition(game::HeroBase& hero);
};

class HeroStoreUpgradePopupCell : public ReuseCell<HeroStoreUpgradePopupCellData>, public HeroUpgradePanel {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/HeroStoreUpgradePopupCell";
    static constexpr int kWidth = 1160;
    static constexpr int kHeight = 240;

    engine::Ref<engine::TextureWidget> UnitView;
    engine::Ref<engine::TextureWidget> SkinView;
    engine::Ref<engine::GameObject> SkinObject;
    engine::Ref<engine::Sprite> Grade;
    engine::Ref<engine::Label> Name;
    engine::Ref<HeroStoreUpgradePopupOpenCondition> Condition;
    engine::Ref<engine::GameObject> ReinforcePart;
    engine::Ref<engine::GameObject> GemUpgradePart;
    engine::Ref<engine::GameObject> PurchasePart;
    engine::Ref<engine::GameObject> GemIcon;
    engine::Ref<engine::GameObject> SoulIcon;
    engine::Ref<engine::GameObject> GoldIcon;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> AttackType;
    engine::Ref<engine::GameObject> PurchaseEnabled;
    engine::Ref<engine::GameObject> PurchaseDisabled;
    engine::Ref<engine::Widget> DragScrollArea;
    engine::Ref<engine::GameObject> StoreUpgPanel;
    engine::Ref<engine::Label> StoreUpgLevel;

    // The cell whose numbers the next refresh leaves for an animated set (-1: none).
    static inline int32_t m_updateSkipCell = -1;

    using ReuseCell<HeroStoreUpgradePopupCellData>::UpdateData;
    void UpdateData() override;
    void updateStat(bool needAnimation);
    // Runs an upgrade and, when it raised ATT or HP, shows the gains and sweeps the numbers.
    void testAndAnimatingStat(const std::function<bool()>& action);

    void OnPurchaseTouch();
    void OnUpgradeATT();
    void OnUpgradeHP();
    void OnReinforceTouch();
    void OnTouchATTGemUpgrade();
    void OnTouchHPGemUpgrade();
    void OnTouchSkin();
    static int32_t upgradeStep();

    HeroStoreUpgradePopupCellData* Bound() const { return m_data; }
    // The figures the cell shows (none before its first refresh or headless).
    game::HeroUnitViewPort* CurrentHeroView() const { return m_curHero.get(); }
    game::HeroUnitViewPort* SkinPreview() const { return m_heroSkin.get(); }

    static void RegisterTemplate();

protected:
    void LateUpdate() override;

private:
    void UpdateViews(game::Hero& hero);
    void SoulUpgrade(game::HeroStatLine line);

    // The hero shown at the last refresh (-1: none yet).
    int32_t m_befType = -1;
    int32_t m_befTier = -1;
    std::shared_ptr<game::HeroUnitViewPort> m_curHero;
    std::shared_ptr<game::HeroUnitViewPort> m_heroSkin;
    int32_t m_befEvolStep = static_cast<int32_t>(game::HeroEvolution::NumberOfSteps);
};

class HeroStoreUpgradePopup : public PopupBase {
public:
    // The gems of each of the guide's two steps.
    static constexpr int32_t TutorialReward = game::HeroUpgrade::kGuideReward;

    engine::Ref<engine::Label> Title;
    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<TutorialActionBG> GuideLine;
    engine::Ref<engine::GameObject> TutorialArea;
    engine::Ref<engine::GameObject> Tuto1;
    engine::Ref<engine::GameObject> Tuto2;
    engine::Ref<engine::Label> StepLabel;

    // The class-wide step, kept across openings for the game's run.
    static inline int32_t UpgradeStep = 0;
    static void ResetChoices();

    // Opens the store of a hero type with the tier's cell at the top of the list.
    static HeroStoreUpgradePopup* Show(int32_t type, int32_t tier);
    static HeroStoreUpgradePopup* Instance() { return m_inst.Get(); }
    // When the popup is open: every visible cell redrawn.
    static void UpdateAllCellData();

    int32_t Type() const { return m_type; }
    int32_t ShownTier() const { return m_tier; }

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;
    void LateUpdatePopup() override;

    void TouchUpgrade1() { updateCellDatas(0); }
    void TouchUpgrade2() { updateCellDatas(1); }
    void TouchUpgrade3() { updateCellDatas(2); }
    void OnTouchMoreStep() { updateCellDatas(UpgradeStep + 1); }
    void OnTouchLessStep() { updateCellDatas(UpgradeStep - 1); }
    void updateCellDatas(int32_t step);

    // The guide again, without gems.
    void ShowTutorial() { DoShowTutorial(false); }
    void DoShowTutorial(bool hasReward);
    void OnTouchTutorial(bool hasReward);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    void EndTutorial(bool hasReward);
    engine::Widget* DragAreaOf(int32_t item) const;

    int32_t m_type = 0;
    int32_t m_tier = 0;
    std::vector<std::unique_ptr<HeroStoreUpgradePopupCellData>> m_items;

    static inline engine::Ref<HeroStoreUpgradePopup> m_inst;
};

}  // namespace ui
