#pragma once
// The lists of the decoration shop's front, back, sky and road tabs. A decoration list pairs the
// rows of its layer's table two to a cell (top and bottom slot); a slot shows the decoration's
// name, size, picture, points and price, and its buy face while the price is affordable (checked
// again every 0.5 s of unscaled time). Buying hides the shop and hands the row to the village's
// placing mode, which charges the price when the decoration is set down. The road list shows
// the 21 road styles two to a cell; a road is bought at once after a price question.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/ports/decoration_edit_port.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_scroll_view_cell.h"

namespace game {
class DecorationData;
class DecorationDataRow;
}  // namespace game

namespace ui {

class DecorationPurchasePopupCellDecoData : public ReuseCellData {
public:
    explicit DecorationPurchasePopupCellDecoData(game::DecorationData* dataFile) : m_dataFile(dataFile) {}

    // Puts the row into the first slot when it is empty (true), else into the second (false).
    bool Add(int32_t row);
    // The row of slot 0 or 1; none for an empty slot.
    const game::DecorationDataRow* Get(int32_t i) const;

    int32_t m_indice[2] = {-1, -1};
    game::DecorationData* m_dataFile = nullptr;
};

class DecorationPurchasePopupCellSlot : public engine::Behaviour {
public:
    static constexpr const char* txtSize = "DecoSize";
    static constexpr float kCheckInterval = 0.5f;

    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Size;
    engine::Ref<engine::Sprite> DecoImage;
    engine::Ref<engine::Label> DecorationPoint;
    engine::Ref<engine::GameObject> GoldIcon;
    engine::Ref<engine::GameObject> GemIcon;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::GameObject> EnabledButton;
    engine::Ref<engine::GameObject> DisabledButton;
    engine::Ref<engine::Widget> UnitView;
    std::function<void(const game::DecorationDataRow&)> m_purchaseCallback;
    const game::DecorationDataRow* m_data = nullptr;
    float m_updateTime = 0.0f;

    void Set(const game::DecorationDataRow& row);
    // The row's picture at its pixel size, scaled when the scale is not 1 (image decorations).
    void SetImageScale(float scale);
    void OnTouchPurchase();

protected:
    void LateUpdate() override;

private:
    void CheckAffordable();
};

class DecorationPurchasePopupCellBase : public ReuseCell<DecorationPurchasePopupCellDecoData> {
public:
    engine::Ref<DecorationPurchasePopupCellSlot> Top;
    engine::Ref<DecorationPurchasePopupCellSlot> Bottom;

    using ReuseCell<DecorationPurchasePopupCellDecoData>::UpdateData;
    void UpdateData() override;

protected:
    virtual float ImageScale() const = 0;
    virtual game::DecorationLayer Layer() const = 0;

private:
    void Bind(DecorationPurchasePopupCellSlot& slot, const game::DecorationDataRow* row);
};

class DecorationPurchasePopupFrontCell : public DecorationPurchasePopupCellBase {
protected:
    float ImageScale() const override { return 1.0f; }
    game::DecorationLayer Layer() const override { return game::DecorationLayer::Front; }
};

class DecorationPurchasePopupBackCell : public DecorationPurchasePopupCellBase {
protected:
    float ImageScale() const override { return 0.5f; }
    game::DecorationLayer Layer() const override { return game::DecorationLayer::Back; }
};

class DecorationPurchasePopupSkyCell : public DecorationPurchasePopupCellBase {
protected:
    float ImageScale() const override { return 0.8f; }
    game::DecorationLayer Layer() const override { return game::DecorationLayer::Sky; }
};

class DecorationPurchasePopupRoadCellData : public ReuseCellData {
public:
    static constexpr int32_t NumberOfRoads = 21;
    int32_t TopRoad() const { return Index() * 2; }
    int32_t BottomRoad() const { return Index() * 2 + 1; }
};

class DecorationPurchasePopupRoadCell;

class DecorationPurchasePopupRoadCellSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Sprite> RoadImage;
    engine::Ref<engine::Label> ButtonLabel;
    engine::Ref<engine::GameObject> Enabled;
    engine::Ref<engine::GameObject> Disabled;
    engine::Ref<engine::Label> Price;
    DecorationPurchasePopupRoadCell* m_parent = nullptr;
    int32_t m_index = -1;

    void Set(int32_t index, DecorationPurchasePopupRoadCell* parent);
    void OnTouchButton();
    // "Road " and the index + 1.
    static std::string RoadTitle(int32_t index);

protected:
    void FixedUpdate() override { Show(); }

private:
    void Show();
};

class DecorationPurchasePopupRoadCell : public ReuseCell<DecorationPurchasePopupRoadCellData> {
public:
    engine::Ref<DecorationPurchasePopupRoadCellSlot> Top;
    engine::Ref<DecorationPurchasePopupRoadCellSlot> Bottom;

    using ReuseCell<DecorationPurchasePopupRoadCellData>::UpdateData;
    void UpdateData() override;
};

// The cell templates of the three layers and of the roads.
struct DecorationPurchaseCellTemplates {
    static constexpr const char* kFront = "Prefab/Cell/DecorationPurchasePopupFrontCell";
    static constexpr const char* kBack = "Prefab/Cell/DecorationPurchasePopupBackCell";
    static constexpr const char* kSky = "Prefab/Cell/DecorationPurchasePopupSkyCell";
    static constexpr const char* kRoad = "Prefab/Cell/DecorationPurchasePopupRoadCell";
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 440;
    static void Register();
};

}  // namespace ui
