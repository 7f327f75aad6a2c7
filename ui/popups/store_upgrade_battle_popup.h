#pragma once
// The hero-battle popup: one row per purchased hero store with its upgrade status and try
// buttons. A try starts the store's upgrade battle while the popup stays open under it; back in
// the village every row is redrawn and a row whose level rose plays the upgrade effect.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/units/hero_store.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/singleton_popup_base.h"

namespace game {
class StoreUpgradeProgress;
}

namespace ui {

class StoreUpgradeParts;

class StoreUpgradeBattlePopupCellData : public ReuseCellData {
public:
    explicit StoreUpgradeBattlePopupCellData(int32_t type) : m_heroStore(type) {}

    int32_t Type() const { return m_heroStore.Type(); }
    game::StoreUpgradeProgress* Progress() const;
    void SetTowerImage(engine::Sprite& sprite) const;

private:
    game::HeroStore m_heroStore;
};

class StoreUpgradeBattlePopupCell : public ReuseCell<StoreUpgradeBattlePopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/StoreUpgradeBattlePopupCell";
    static constexpr int kWidth = 1100;
    static constexpr int kHeight = 170;
    // No store shown yet.
    static constexpr int32_t kNoType = 13;

    engine::Ref<StoreUpgradeParts> UpgradeParts;
    engine::Ref<engine::Sprite> TowerImage;

    using ReuseCell<StoreUpgradeBattlePopupCellData>::UpdateData;
    void UpdateData() override;

    static void RegisterTemplate();

protected:
    void FixedUpdate() override;

private:
    int32_t m_prevHeroType = kNoType;
    int32_t m_prevGrade = -1;
};

class StoreUpgradeBattlePopup : public SingletonPopupBase<StoreUpgradeBattlePopup> {
public:
    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<engine::Label> RemainTime;

    static StoreUpgradeBattlePopup* Show();
    // The store-upgrade battle is over and the village shows again: the open popup shows again
    // and its rows redraw.
    static void UpgradeBattleFinished();
    // Hides or shows the open popup together with the popup manager's touch blocker: the battle's
    // screen shows in the main scene, under the popups, while the popup stays open.
    static void SetVisible(bool show);

    void StartPopup() override;
    void ClosePopup() override;
    void UpdateAllCellData();

    // "{0:D2}:{1:D2}:{2:D2}" of the hours, minutes and seconds; "--:--:--" before the server clock.
    static std::string RemainTimeText(int32_t seconds);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void FixedUpdate() override;

private:
    void ShowRemainTime();

    std::vector<std::unique_ptr<StoreUpgradeBattlePopupCellData>> m_items;
};

}  // namespace ui
