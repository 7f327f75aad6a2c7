#pragma once
// The captain upgrade popup (kind 16: the captain's house and the management popup's captain
// row): the eleven costumes in a list, each bought for gems after the price question, levelled
// for gems and worn; and below them the captain's own upgrade panel (the store cells' panel, on
// the captain's pieces and this popup's own step). Each costume row shows its captain in render
// grid cell CellIndex + 1, renewed only when the row is bound to another costume; the worn captain
// stands beside the panel and is made again only when the worn costume changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "game/balance/balance_types.h"
#include "game/core/multiple_upgrade_price.h"
#include "game/core/zr_resource.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/singleton_popup_base.h"
#include "ui/units/hero_upgrade_panel.h"

namespace game {
class Hero;
class HeroUnitViewPort;
class Upgradable;
}  // namespace game

namespace ui {

class CaptainUpgradePopupCostumeCellData : public ReuseCellData {
public:
    explicit CaptainUpgradePopupCostumeCellData(int32_t type);
    ~CaptainUpgradePopupCostumeCellData() override;

    int32_t Type() const { return m_type; }
    // The captain in this costume; none when the tables lack it.
    game::Hero* Captain() const { return m_captain.get(); }
    std::string Name() const;
    bool IsOpened() const;
    bool IsEquipped() const;
    game::ZrResource OpenPrice() const;
    // The costume's level line over its saved level.
    std::unique_ptr<game::Upgradable> Upgradable() const;
    // The costume's description with its bonus filled in.
    std::string Desc(const std::string& param) const;

    // One level for its gems; never past the last level. False (nothing changes) when closed,
    // at the top or short of gems.
    bool DoUpgrade();
    // The first level for the open price; false when opened already or short.
    bool DoPurchase();
    // Wears the costume when it is opened.
    void DoEquip();

private:
    game::CaptainCostumeTypes Costume() const { return static_cast<game::CaptainCostumeTypes>(m_type); }

    int32_t m_type;
    std::shared_ptr<game::Hero> m_captain;
};

class CaptainUpgradePopupCostumeCell : public ReuseCell<CaptainUpgradePopupCostumeCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/CaptainUpgradePopupCostumeCell";
    static constexpr int kWidth = 1160;
    static constexpr int kHeight = 130;
    static constexpr int32_t kNoCostume = static_cast<int32_t>(game::CaptainCostumeTypes::NumberOfCostumes);

    engine::Ref<engine::TextureWidget> UnitView;
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::Label> PurchasePrice;
    engine::Ref<engine::Label> UpgradePrice;
    engine::Ref<engine::Label> UpgradeEffect;
    engine::Ref<engine::GameObject> PurchaseButton;
    engine::Ref<engine::GameObject> UpgradeButton;
    engine::Ref<engine::GameObject> EquipButton;
    engine::Ref<engine::GameObject> CanNotEquip;
    engine::Ref<engine::GameObject> Equipped;
    engine::Ref<engine::GameObject> MaxButton;

    using ReuseCell<CaptainUpgradePopupCostumeCellData>::UpdateData;
    void UpdateData() override;
    void OnTouchUpgrade();
    void OnTouchPurchase();
    void OnTouchEquip();

    // The portrait the cell placed last (none headless), and for which costume.
    const game::HeroUnitViewPort* Portrait() const { return m_portrait.get(); }
    int32_t PortraitCostume() const { return m_befType; }

    static void RegisterTemplate();

private:
    void UpdatePortrait();

    int32_t m_befType = kNoCostume;
    std::shared_ptr<game::HeroUnitViewPort> m_portrait;
};

// The captain's own upgrades under the costume list.
class CaptainUpgradePopupUpgradeParts : public engine::Behaviour, public HeroUpgradePanel {
public:
    engine::Ref<engine::Label> ATTLevelupStep;
    engine::Ref<engine::Label> HPLevelupStep;

    void UpdateData();
    void updateStat(bool needAnimation);
    // The captain shown now (none before the first refresh).
    game::Hero* Captain() const { return m_hero.get(); }

    void OnTouchATTUpgrade();
    void OnTouchHPUpgrade();
    void OnTouchReinforce();
    void OnTouchSoulATTUpgrade();
    void OnTouchSoulHPUpgrade();

    void Build(engine::GameObject* content);

protected:
    void LateUpdate() override;

private:
    void testAndAnimatingStat(const std::function<bool()>& action);
    void SoulUpgrade(game::HeroStatLine line);

    std::shared_ptr<game::Hero> m_hero;
    std::unique_ptr<game::Upgradable> m_att;
    std::unique_ptr<game::Upgradable> m_hp;
    std::unique_ptr<game::MultipleUpgradePrice> m_attPriceHelper;
    std::unique_ptr<game::MultipleUpgradePrice> m_hpPriceHelper;
};

class CaptainUpgradePopup : public SingletonPopupBase<CaptainUpgradePopup> {
public:
    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<engine::GameObject> CostumePosition;
    engine::Ref<CaptainUpgradePopupUpgradeParts> UpgradeParts;
    engine::Ref<engine::Label> StepLabel;

    // The class-wide step, kept across openings for the game's run.
    static inline int32_t UpgradeStep = 0;
    static void ResetChoices() { UpgradeStep = 0; }
    static int32_t Levels();

    // When the popup is open: the panel, the worn captain and the visible rows redrawn.
    static void UpdateData();
    void updateData();

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    void TouchUpgrade1() { updateStep(0); }
    void TouchUpgrade2() { updateStep(1); }
    void TouchUpgrade3() { updateStep(2); }
    void OnTouchMoreStep() { updateStep(UpgradeStep + 1); }
    void OnTouchLessStep() { updateStep(UpgradeStep - 1); }
    void updateStep(int32_t step);

    // The worn captain's figure (none headless) and its costume.
    const game::HeroUnitViewPort* CurrentView() const { return m_curView.get(); }
    int32_t ViewCostume() const { return m_cosType; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    int32_t m_cosType = CaptainUpgradePopupCostumeCell::kNoCostume;
    std::shared_ptr<game::HeroUnitViewPort> m_curView;
    std::vector<std::unique_ptr<CaptainUpgradePopupCostumeCellData>> m_items;
};

}  // namespace ui
