#pragma once
// The shop's three product tabs, one row per product: gem bundles, items (resources, buffs, keys,
// tickets and their capacities) and packages. A money product's button hands it to the store; a
// gem-priced item is bought after the price question. A daily or once-only row that cannot be
// bought now shows the time left until midnight in place of its price, tested again every fixed
// step.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/product_types.h"
#include "game/core/zr_resource_set.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"

namespace ui {

// One product of a tab's list.
class ShopProductCellData : public ReuseCellData {
public:
    explicit ShopProductCellData(game::ProductTypes type) : m_type(type) {}
    game::ProductTypes Type() const { return m_type; }
    std::string Title() const;
    bool IsIAP() const;

private:
    game::ProductTypes m_type;
};

// What the three tabs share: the list filled the first time the tab shows in an opening, and
// rebuilt by the refresh.
class ShopPopupProductTab : public engine::Behaviour {
public:
    engine::Ref<UIReuseGrid> Grid;

    void Setup();
    void Show();
    void Refresh();
    virtual std::vector<game::ProductTypes> GetProducts() const = 0;
    const std::vector<std::unique_ptr<ShopProductCellData>>& Items() const { return m_items; }

private:
    void Fill();

    bool m_bIsPrepared = false;
    std::vector<std::unique_ptr<ShopProductCellData>> m_items;
};

class ShopPopupIAPTab : public ShopPopupProductTab {
public:
    // The four special bundles (the fourth not in Korean), then the four plain ones.
    std::vector<game::ProductTypes> GetProducts() const override;
};

class ShopPopupItemTab : public ShopPopupProductTab {
public:
    std::vector<game::ProductTypes> GetProducts() const override;
};

class ShopPopupPackageTab : public ShopPopupProductTab {
public:
    // The packages still for sale, with at most one touch-gold package: the first not bought.
    std::vector<game::ProductTypes> GetProducts() const override;
};

// The rules of the rows.
namespace shop_rows {
// Whether a gem or package row can be bought now.
bool CanPurchaseIAPRow(game::ProductTypes type);
bool CanPurchasePackageRow(game::ProductTypes type);
// The text of "FreeChargeRemainTime" with the minutes and seconds until the server clock's next
// local midnight; empty before the clock is known (the row then shows no price either).
std::string RemainTimeText();
// "<text> : <amount>" with the amount's digits grouped.
std::string MergedAmount(const std::string& textKey, int64_t amount);
std::string PictureOf(game::ProductTypes type);
// The description of an item or package row.
std::string DescriptionOf(game::ProductTypes type);
// The ticket-and-key package's lines: "TicketAmount" of its tickets, "KeyAmount" of its keys.
std::string TicketKeyDescription(const game::ZrResourceSet& rewards);
// A capacity raise whose level cannot go higher.
bool IsCapacityAtTop(game::ProductTypes type);
// The money purchase of a row: handed to the store without a payload.
void BuyForMoney(game::ProductTypes type);
}  // namespace shop_rows

class ShopPopupIAPTabCell : public ReuseCell<ShopProductCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/ShopPopupIAPTabCell";

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::Label> IAPPrice;
    engine::Ref<engine::Sprite> Image;
    engine::Ref<engine::GameObject> EventPanel;
    engine::Ref<engine::GameObject> DC;
    engine::Ref<engine::GameObject> NonIAPParts;
    engine::Ref<engine::Label> RscPrice;
    bool m_bNeedUpdate = false;

    using ReuseCell<ShopProductCellData>::UpdateData;
    void UpdateData() override;
    void OnTouchPurchase();

protected:
    void FixedUpdate() override;
};

class ShopPopupItemTabCell : public ReuseCell<ShopProductCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/ShopPopupItemTabCell";

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::Label> IAPPrice;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Sprite> Image;
    engine::Ref<engine::Sprite> Image2;
    engine::Ref<engine::GameObject> GemIcon;
    engine::Ref<engine::GameObject> ResourcePrices;
    engine::Ref<engine::GameObject> MaxIcon;

    using ReuseCell<ShopProductCellData>::UpdateData;
    void UpdateData() override;
    void OnTouchPurchase();
};

class ShopPopupPackageTabCell : public ReuseCell<ShopProductCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/ShopPopupPackageTabCell";

    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Sprite> Tier;
    engine::Ref<engine::Sprite> CaptainIcon;
    engine::Ref<engine::Sprite> Image;
    engine::Ref<engine::GameObject> TouchGold;
    engine::Ref<engine::GameObject> TicketKey;
    engine::Ref<engine::GameObject> Newbie1;
    engine::Ref<engine::GameObject> Newbie2;
    engine::Ref<engine::GameObject> OnePerDay;
    engine::Ref<engine::GameObject> Once;
    engine::Ref<engine::GameObject> DC;
    bool m_bNeedUpdate = false;

    using ReuseCell<ShopProductCellData>::UpdateData;
    void UpdateData() override;
    void OnTouchPurchase();

protected:
    void FixedUpdate() override;
};

}  // namespace ui
