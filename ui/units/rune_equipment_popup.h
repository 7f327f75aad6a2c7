#pragma once
// The rune equipment popup (kind 9, the laboratory's rune equip button): one hero tier at a time,
// a row per hero (the captain first, then the tier's opened heroes) with its figure, reinforce
// level, the eight summed effects of its deck (red where a cap cut them) and the deck's ten
// slots: five that open with the reinforce level, three bought with soul stones and two with
// gems. An open slot opens the rune select popup and takes its choice; a locked normal slot says
// the reinforce level is too low; a locked bought slot asks its price, and paying opens the
// group's next locked slot. The tab marks tell a tier where an unworn rune could go (the captain
// is not counted).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "framework/values/sec_value_ratio.h"
#include "game/items/rune_attributes.h"
#include "game/items/rune_deck.h"
#include "game/items/rune_deck_slot.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/singleton_popup_base.h"
#include "ui/units/tier_list_popup.h"
#include "ui/units/tier_tabs.h"

namespace game {
class Hero;
class HeroUnitViewPort;
class RuneEffects;
}  // namespace game

namespace ui {

class RuneEquipmentPopupCell;

// One slot of a row's deck.
class RuneEquipmentPopupRuneSlotData {
public:
    RuneEquipmentPopupRuneSlotData(int32_t heroIndex, int32_t index) : m_slot(heroIndex, index) {}

    std::shared_ptr<game::Rune> GetRune() const { return m_slot.GetRune(); }
    bool IsOpened() const { return m_slot.IsOpened(); }
    // "Reinforce +2" on a normal slot, the price's amount on a bought one.
    std::string OpenConditionString() const;
    std::optional<game::ZrResource> OpenPrice() const { return m_slot.OpenPrice(); }
    // Pays and opens the group's next locked slot; false when nothing was bought.
    bool OpenSlot() { return m_slot.Buy(); }
    void EquipRune(std::shared_ptr<game::Rune> rune) { m_slot.EquipRune(std::move(rune)); }

private:
    game::RuneDeckSlot m_slot;
};

class RuneEquipmentPopupCellData : public ReuseCellData {
public:
    explicit RuneEquipmentPopupCellData(std::shared_ptr<game::Hero> hero);

    int32_t ReinforceLevel() const;
    std::string Name() const;
    game::Hero& Hero() const { return *m_targetHero; }
    // The deck's effects; none while the hero has no deck.
    const game::RuneEffects* GetRuneEffect() const;
    RuneEquipmentPopupRuneSlotData& GetRuneSlot(int idx) { return m_datas[static_cast<size_t>(idx)]; }

private:
    std::shared_ptr<game::Hero> m_targetHero;
    std::vector<RuneEquipmentPopupRuneSlotData> m_datas;
};

class RuneEquipmentPopupCellEffects : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::Label>, game::NumberOfRuneEffects> Labels;

    engine::Label* getLabel(game::RuneExtraAttribute attr) const;
    // Each effect's ratio, red where its cap cut it.
    void Show(const game::RuneEffects* effects);
    // "{0:#,##0.#}%" of the ratio in hundredths of a percent: 0.1234 shows 12.3%.
    static std::string EffectText(const framework::SecValueRatio& ratio);
};

class RuneEquipmentPopupRuneSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Label> Label;
    engine::Ref<engine::GameObject> Empty;
    engine::Ref<engine::GameObject> Equipped;
    engine::Ref<engine::GameObject> Condition;
    engine::Ref<engine::Sprite> RuneImage;
    // The currency of a bought slot's price.
    engine::Ref<engine::Sprite> PriceIcon;
    engine::Ref<engine::Label> RuneLevel;
    engine::Ref<engine::Label> BaseAttr;
    engine::Ref<engine::Label> ExtraAttr;
    // The row view, set each time the row is shown.
    engine::Ref<RuneEquipmentPopupCell> Parent;

    void UpdateData(RuneEquipmentPopupRuneSlotData* data);
    void OnTouchSlot();
    RuneEquipmentPopupRuneSlotData* Data() const { return m_data; }

    static RuneEquipmentPopupRuneSlot* Build(engine::GameObject* parent, const std::string& name, float x,
                                             float y);

private:
    RuneEquipmentPopupRuneSlotData* m_data = nullptr;
};

class RuneEquipmentPopupCell : public ReuseCell<RuneEquipmentPopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/RuneEquipmentPopupCell";
    static constexpr int kWidth = 1160;
    static constexpr int kHeight = 486;

    engine::Ref<engine::TextureWidget> UnitView;
    engine::Ref<engine::Label> ReinforceLevel;
    engine::Ref<engine::Label> Name;
    engine::Ref<RuneEquipmentPopupCellEffects> Effects;
    std::array<engine::Ref<RuneEquipmentPopupRuneSlot>, game::RuneDeck::NumberOfAllSlots> RuneSlots;

    using ReuseCell<RuneEquipmentPopupCellData>::UpdateData;
    void UpdateData() override;

    const game::HeroUnitViewPort* Portrait() const { return m_portrait.get(); }

    static void RegisterTemplate();

private:
    void UpdatePortrait();

    int32_t m_prevHeroIndex = -1;
    std::shared_ptr<game::HeroUnitViewPort> m_portrait;
};

class RuneEquipmentPopup : public SingletonPopupBase<RuneEquipmentPopup> {
public:
    engine::Ref<UIReuseGrid> Grid;
    TierTabs::Toggles TabToggles;
    tier_list::Dots TapNoties;

    // When the popup is open: the visible rows and the tab marks redrawn.
    static void UpdateCellData();

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    void OnTab1() { OnTouchTab(0); }
    void OnTab2() { OnTouchTab(1); }
    void OnTab3() { OnTouchTab(2); }
    void OnTab4() { OnTouchTab(3); }
    void OnTab5() { OnTouchTab(4); }
    void OnTouchTab(int32_t tier);
    void updateTabNoties();

    int32_t CurrentTab() const { return m_curTab; }
    const std::vector<std::unique_ptr<RuneEquipmentPopupCellData>>& Rows() const { return m_rows; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    int32_t m_curTab = TierTabs::kNone;
    std::vector<std::unique_ptr<RuneEquipmentPopupCellData>> m_rows;
};

}  // namespace ui
