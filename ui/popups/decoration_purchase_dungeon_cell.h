#pragma once
// A row of the decoration shop's dungeon tab: one of the 14 dungeon decorations with its name,
// picture and what it does at its current level, and either the price and gain of its next
// level, the maximum-level mark, or (the soul shrine) the automatic collection time left and
// its product's buy button. A decoration not yet opened is bought after a price question; an
// opened one is upgraded at once when its price is affordable, and silently not otherwise.

#include <memory>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/upgradable.h"
#include "game/town/dungeon_deco_types.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_scroll_view_cell.h"

namespace ui {

class DecorationPurchasePopupDungeonCellData : public ReuseCellData {
public:
    explicit DecorationPurchasePopupDungeonCellData(game::DungeonDecoTypes type) : m_type(type) {}

    game::DungeonDecoTypes Type() const { return m_type; }
    // The text of "DungeonDeco{type + 1}".
    std::string Name() const;
    std::string SpriteName() const;
    // The level as an upgradable; none for the soul shrine.
    std::unique_ptr<game::Upgradable> GetUpgradable() const;
    bool IsOpened() const;
    // What the decoration does at its current level, in the description's colours.
    std::string Describe() const;
    // The gain of the next level: "+1.5%" for a ratio, "+0.5 s" for a time; a loss has no "+".
    std::string UpgradeEffect() const;

    bool HasTimeEffect() const;
    bool HasRatioEffect() const;

private:
    game::DungeonDecoTypes m_type;
};

class DecorationPurchasePopupDungeonCell : public ReuseCell<DecorationPurchasePopupDungeonCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/DecorationPurchasePopupDungeonCell";
    static constexpr int kWidth = 1180;
    static constexpr int kHeight = 140;

    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Sprite> DecoImage;
    engine::Ref<engine::Label> RemainTime;
    engine::Ref<engine::Label> Describe;
    engine::Ref<engine::Label> PurchasePrice;
    engine::Ref<engine::Label> UpgradePrice;
    engine::Ref<engine::Label> UpgradeEffect;
    engine::Ref<engine::GameObject> BtnUpgrade;
    engine::Ref<engine::GameObject> BtnMax;
    engine::Ref<engine::GameObject> BtnPurchase;

    using ReuseCell<DecorationPurchasePopupDungeonCellData>::UpdateData;
    void UpdateData() override;
    void OnTouchButton();

    // "{0:D2} : {1:D2}" of the minutes and seconds; minutes may run past two digits.
    static std::string RemainTimeText(int64_t seconds);
    static void RegisterTemplate();

protected:
    void LateUpdate() override;
};

}  // namespace ui
