#pragma once
// The shop's two hero tabs, one tier at a time, each hero drawn as a live figure through the unit
// grid: the hero package tab sells for money a hero not opened yet of every bought store (tiers
// B, A, S, SS), the skin tab the evolution skin of an opened hero (tiers C, B, A) for red stones
// or money. A skin above tier C needs the same store's hero one tier lower to wear its skin
// first: the row says so and neither buy button sells it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "game/battle/unit_view_port.h"
#include "game/core/product_types.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"

namespace game {
class HeroBase;
}

namespace ui {

// One unopened hero of a store and tier.
class ShopPopupHeroProductTabCellData : public ReuseCellData {
public:
    ShopPopupHeroProductTabCellData(int32_t type, int32_t tier);

    const std::shared_ptr<game::HeroBase>& Hero() const { return m_hero; }
    // A new figure of the hero's look each time.
    std::shared_ptr<game::HeroUnitViewPort> View() const;
    // IAPHeroPackageB .. SS for tiers 1..4 (tier + 10); NumberofProducts for any other tier.
    static game::ProductTypes GetProductType(int32_t tier);
    game::ProductTypes GetProductType() const;
    // Hands the row's package with the hero's payload to the store.
    void Purchase() const;

private:
    std::shared_ptr<game::HeroBase> m_hero;
};

class ShopPopupHeroProductTabCell : public ReuseCell<ShopPopupHeroProductTabCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/ShopPopupHeroProductTabCell";
    static constexpr int kWidth = 1180;
    static constexpr int kHeight = 150;

    engine::Ref<engine::TextureWidget> UnitView;
    engine::Ref<engine::Sprite> Tier;
    engine::Ref<engine::Label> HeroName;
    engine::Ref<engine::Label> Price;

    using ReuseCell<ShopPopupHeroProductTabCellData>::UpdateData;
    void UpdateData() override;
    void OnTouchPurchase();

    static void RegisterTemplate();

private:
    // The figure shown; the grid gives it back when the cell takes the next one.
    std::shared_ptr<game::HeroUnitViewPort> m_view;
};

class ShopPopupHeroProductTab : public engine::Behaviour {
public:
    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<engine::GameObject> NoItems;

    // Some bought store's hero of the tier is not opened yet.
    static bool HasHerosForTier(int32_t tier);
    // The first of B, A, S, SS with a hero to sell; SS when none has.
    static int32_t FindMinumumTierForPurchase();

    void Setup();
    // Starts the unit grid's job, shows the tab and lists the tier.
    void Show(int32_t tier);
    void Refresh(int32_t tier);
    const std::vector<std::unique_ptr<ShopPopupHeroProductTabCellData>>& Items() const { return m_items; }

private:
    std::vector<std::unique_ptr<ShopPopupHeroProductTabCellData>> m_items;
};

// One opened hero without its skin; its two figures (before and after) are made on first need
// and made again once the grid has given them back.
class ShopPopupSkinTabCellData : public ReuseCellData {
public:
    ShopPopupSkinTabCellData(int32_t type, int32_t tier);

    const std::shared_ptr<game::HeroBase>& Hero() const { return m_hero; }
    int32_t Tier() const;
    int32_t Type() const;
    std::string Name() const;
    // Tier C: IAPSkinEvent for hero type 0, IAPSkin1 else; B IAPSkin2; A IAPSkin3; else
    // NumberofProducts.
    game::ProductTypes ProductType() const;
    // The red-stone price's amount text.
    std::string Price() const;
    // The figures of evolution steps 0 and 1; new ones when the grid gave the old back.
    game::HeroUnitViewPort* From();
    game::HeroUnitViewPort* To();
    // Above tier C: the same store's hero one tier lower wears no skin yet.
    bool NeedsLowerSkin() const;
    std::string LowerHeroName() const;
    // The red-stone purchase after the price question.
    void Purchase() const;
    // The money purchase through the store.
    void PurchaseIAP() const;

private:
    game::HeroUnitViewPort* Figure(std::shared_ptr<game::HeroUnitViewPort>& figure, int32_t step);

    std::shared_ptr<game::HeroBase> m_hero;
    std::shared_ptr<game::HeroUnitViewPort> m_from;
    std::shared_ptr<game::HeroUnitViewPort> m_to;
};

class ShopPopupSkinTabCell : public ReuseCell<ShopPopupSkinTabCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/ShopPopupSkinTabCell";
    static constexpr int kWidth = 1180;
    static constexpr int kHeight = 150;

    engine::Ref<engine::TextureWidget> FromView;
    engine::Ref<engine::TextureWidget> ToView;
    engine::Ref<engine::Sprite> Tier;
    engine::Ref<engine::Label> HeroName;
    engine::Ref<engine::Label> IAPPrice;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> PerformanceDesc;
    engine::Ref<engine::Label> NeedLowerSkinLabel;
    engine::Ref<engine::GameObject> EventPanel;
    engine::Ref<engine::GameObject> NeedLowerSkin;
    engine::Ref<engine::GameObject> ButtonBlock;

    using ReuseCell<ShopPopupSkinTabCellData>::UpdateData;
    void UpdateData() override;
    void OnTouchPurchase();
    void OnTouchIAPPurchase();

    static void RegisterTemplate();
};

class ShopPopupSkinTab : public engine::Behaviour {
public:
    // The list's pool never holds more rows than the unit grid has cell pairs over a pushed state.
    static constexpr int kMaxPooledRows = 9;

    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<engine::GameObject> NoItems;
    engine::Ref<engine::GameObject> HeroSkinNotiC;
    engine::Ref<engine::GameObject> HeroSkinNotiB;
    engine::Ref<engine::GameObject> HeroSkinNotiA;
    int32_t m_currentTier = 0;

    // Some bought store's hero of the tier has no skin, and below tier C its lower hero has one.
    static bool HasSkinsForTier(int32_t tier);
    // The first of C, B, A with a skin to sell; C when none has.
    static int32_t FindMinumumTierForPurchase();

    void Setup();
    void Show(int32_t tier);
    // Marks the tier as looked at and lists it.
    void Refresh(int32_t tier);
    const std::vector<std::unique_ptr<ShopPopupSkinTabCellData>>& Items() const { return m_items; }

private:
    std::vector<std::unique_ptr<ShopPopupSkinTabCellData>> m_items;
};

}  // namespace ui
