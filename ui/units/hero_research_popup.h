#pragma once
// The hero research popup (kind 15, the laboratory's research button): one hero tier at a time,
// the captain's row first, then the tier's opened heroes. A row shows what the hero's research
// level gives, starts the next level for fame coins, counts a running research down in minutes
// and seconds (not capped at 59) and shows the hero's four equipped skills with a way to the skill
// management popup. The research runs in the research model, also while the popup is closed; an
// open row notices the end at the next fixed step and shows the next level. The popup opens on
// tier C, empty while no tier C hero is opened; an automatic button equips the tier's best skills.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "framework/values/sec_value_ratio.h"
#include "game/skills/hero_research.h"
#include "game/units/hero_skill_contents.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/singleton_popup_base.h"
#include "ui/units/hero_skill_slot_image.h"
#include "ui/units/tier_tabs.h"

namespace game {
class Hero;
class HeroUnitViewPort;
}  // namespace game

namespace ui {

class HeroResearchPopupCellData : public ReuseCellData {
public:
    explicit HeroResearchPopupCellData(std::shared_ptr<game::Hero> hero);
    ~HeroResearchPopupCellData() override;

    game::Hero& Hero() const { return *m_hero; }
    game::HeroResearch& Research() { return *m_research; }
    // True while the research ran at the last look or runs now; a research that ended since is
    // replaced by the hero's next level.
    bool UpdateInfoIfNeed();
    void StartResearch();

private:
    std::shared_ptr<game::Hero> m_hero;
    std::optional<game::HeroResearch> m_research;
    bool m_bWasResearching = false;
};

class HeroResearchPopupCelll : public ReuseCell<HeroResearchPopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/HeroResearchPopupCelll";
    static constexpr int kWidth = 1160;
    static constexpr int kHeight = 130;
    static constexpr int kSkillSlots = static_cast<int>(game::HeroSkillContents::NumberOfTypes);

    engine::Ref<engine::TextureWidget> UnitView;
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> ReinforceLevel;
    engine::Ref<engine::Label> ATTValue;
    engine::Ref<engine::Label> ATTIncValue;
    engine::Ref<engine::Label> HPValue;
    engine::Ref<engine::Label> HPIncValue;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> RemainTime;
    engine::Ref<engine::GameObject> UpgradeButton;
    engine::Ref<engine::GameObject> UpgradingPanel;
    engine::Ref<engine::GameObject> MaxLevel;
    engine::Ref<engine::GameObject> SkillNoti;
    std::array<engine::Ref<HeroSkillSlotImage>, kSkillSlots> SkillSlots;

    // "{minutes}:{seconds:D2}" of whole seconds left; minutes run past 59.
    static std::string RemainText(float seconds);
    // A research ratio in tenths of a percent: "{0:#,##0.0}%".
    static std::string PercentText(const framework::SecValueRatio& ratio);

    using ReuseCell<HeroResearchPopupCellData>::UpdateData;
    void UpdateData() override;
    void OnTouchResearch();
    void OnTouchSkillChange();
    void UpdateSkillNoti();

    const game::HeroUnitViewPort* Portrait() const { return m_portrait.get(); }

    static void RegisterTemplate();

protected:
    void FixedUpdate() override;

private:
    void UpdatePortrait();

    int32_t m_prevUUID = -1;
    std::shared_ptr<game::HeroUnitViewPort> m_portrait;
};

class HeroResearchPopup : public SingletonPopupBase<HeroResearchPopup> {
public:
    engine::Ref<UIReuseGrid> Grid;
    TierTabs::Toggles TabToggles;
    engine::Ref<engine::Label> FameCoinAmount;
    std::array<engine::Ref<engine::GameObject>, TierTabs::kTierCount> SkillNoti;

    // When the popup is open: the visible rows and the coins redrawn.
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
    void OnAutoApply();
    void UpdateTabNoti();

    int32_t CurrentTab() const { return m_curTab; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    int32_t m_curTab = TierTabs::kNone;
    std::vector<std::unique_ptr<HeroResearchPopupCellData>> m_items;
};

}  // namespace ui
