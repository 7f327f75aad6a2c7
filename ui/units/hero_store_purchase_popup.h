#pragma once
// The hero store purchase popup: the thirteen hero stores, those not bought first, each with its
// building, name, description and the build price of its tier C hero. A store is bought without
// a question as game::HeroStorePurchase allows and pays; the cells show its answer (the purchase
// face or the grayed one, the decoration points' warning). Opened while
// the tutorial runs, it keeps its list still and refuses to close until the tutorial allows it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/check_result.h"
#include "game/core/zr_resource.h"
#include "game/units/hero_store.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/singleton_popup_base.h"

namespace game {
class HeroDataRow;
}

namespace ui {

class HeroStorePurchasePopupCellData : public ReuseCellData {
public:
    explicit HeroStorePurchasePopupCellData(int32_t type);

    int32_t Type() const { return m_heroStore.Type(); }
    // The text of "HeroTowerName{type}".
    std::string Name() const;
    // The tier C hero's description; empty without the hero table.
    std::string Desc() const;
    // The tier C hero's build price; none without the hero table.
    std::optional<game::ZrResource> Price() const;
    // The store's tier C hero is open.
    bool IsPurchased() const;

    void SetTowerImage(engine::Sprite& sprite) const;

private:
    game::HeroStore m_heroStore;
    const game::HeroDataRow* m_data = nullptr;
};

class HeroStorePurchasePopupCell : public ReuseCell<HeroStorePurchasePopupCellData> {
public:
    engine::Ref<engine::Sprite> TowerImage;
    engine::Ref<engine::GameObject> NotEnoughDecoPoint;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::GameObject> BeforePurchaseButtons;
    engine::Ref<engine::GameObject> PurchaseButton;
    engine::Ref<engine::GameObject> CanNotPurchase;
    engine::Ref<engine::GameObject> Purchased;
    engine::Ref<engine::Widget> BG;

    using ReuseCell<HeroStorePurchasePopupCellData>::UpdateData;
    void UpdateData() override;
    void OnPurchaseButtonTouch();

    static constexpr const char* kTemplate = "Prefab/Cell/HeroStorePurchasePopupCell";
    static constexpr int kWidth = 940;
    static constexpr int kHeight = 170;
    static void RegisterTemplate();

protected:
    void FixedUpdate() override;

private:
    // The purchase face or the cannot-purchase face, as the purchase's check answers now.
    game::CheckResult UpdatePurchaseFace();
};

class HeroStorePurchasePopup : public SingletonPopupBase<HeroStorePurchasePopup> {
public:
    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<engine::Widget> CloseButton;
    bool CanClosePopup = false;

    void StartPopup() override;
    void ClosePopup() override;
    // The list anew: the stores not bought first, then the bought ones, each group in type order.
    void UpdateAllCellData();

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    std::vector<std::unique_ptr<HeroStorePurchasePopupCellData>> m_items;
};

}  // namespace ui
