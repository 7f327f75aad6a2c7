#pragma once
// The hero skill management popup (kind 57, a research row's skill button): one hero's skills for
// one battle content at a time (the dungeon first), two to a row, each with its level, its book
// progress, a level-up for books and an equip into the content's slot; above them the hero's four
// equipped skills. At most one is open: Show while one is open is ignored; one made without a hero
// shows nothing until it is closed.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "game/units/hero_skill_contents.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"
#include "ui/units/hero_skill_slot_image.h"

namespace game {
class Hero;
class HeroSkill;
class HeroUnitViewPort;
}  // namespace game

namespace ui {

// One skill of the hero for one content.
class HeroSkillManagePopupCellSlotData {
public:
    HeroSkillManagePopupCellSlotData(const game::Hero& hero, game::HeroSkillContents content,
                                     int32_t skillType, int32_t skillTier);

    game::HeroSkill& Skill();
    game::HeroSkillContents ContentsType() const { return m_content; }
    std::string Describe();
    int32_t Level();
    bool HasMoreLevel();
    int32_t NeedSkillBook();
    int32_t CurrentSkillBookAmount();
    // 1 at the last level, else books over need, within 0..1.
    float SkillBookProgress();
    // The skill is the one in the hero's slot for the content.
    bool IsApplied();
    bool SlotIsEmpty();
    // Into the content's slot; false for a skill not learnt.
    bool EquipSkill();

private:
    int32_t m_heroType;
    int32_t m_heroTier;
    int32_t m_heroIndex;
    game::HeroSkillContents m_content;
    int32_t m_skillType;
    int32_t m_skillTier;
    game::HeroSkill* m_skill = nullptr;
};

// A row of up to two skills.
class HeroSkillManagePopupCellData : public ReuseCellData {
public:
    static constexpr int kPlaces = 2;

    // False when full; else stores it and tells whether a place is still free.
    bool Add(std::unique_ptr<HeroSkillManagePopupCellSlotData> data);
    HeroSkillManagePopupCellSlotData* Get(int idx) const;
    bool IsEmpty() const { return m_size == 0; }
    int Size() const { return m_size; }

private:
    int m_size = 0;
    std::array<std::unique_ptr<HeroSkillManagePopupCellSlotData>, kPlaces> m_datas;
};

class HeroSkillManagePopupCellSlot : public engine::Behaviour {
public:
    engine::Ref<HeroSkillSlotImage> SkillImage;
    engine::Ref<engine::Label> Describe;
    engine::Ref<engine::Label> LevelUpButtonLabel;
    engine::Ref<engine::Label> ProgressLabel;
    engine::Ref<engine::Label> Level;
    engine::Ref<engine::GameObject> Progress;
    engine::Ref<engine::Widget> ProgressBar;
    engine::Ref<engine::GameObject> LevelUpButton;
    engine::Ref<engine::GameObject> Applied;
    engine::Ref<engine::GameObject> NotExist;
    engine::Ref<engine::GameObject> Change;
    engine::Ref<engine::GameObject> EquipNoti;

    void UpdateData(HeroSkillManagePopupCellSlotData* data);
    void UpdateData();
    void OnTouchLevelUp();
    void OnTouchEquipSkill();
    HeroSkillManagePopupCellSlotData* Data() const { return m_data; }

    static HeroSkillManagePopupCellSlot* Build(engine::GameObject* parent, const std::string& name, float x);

private:
    HeroSkillManagePopupCellSlotData* m_data = nullptr;
};

class HeroSkillManagePopupCell : public ReuseCell<HeroSkillManagePopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/HeroSkillManagePopupCell";
    static constexpr int kWidth = 1160;
    static constexpr int kHeight = 130;

    engine::Ref<HeroSkillManagePopupCellSlot> Left;
    engine::Ref<HeroSkillManagePopupCellSlot> Right;

    using ReuseCell<HeroSkillManagePopupCellData>::UpdateData;
    void UpdateData() override;

    static void RegisterTemplate();
};

class HeroSkillManagePopup : public PopupBase {
public:
    static constexpr int kContents = static_cast<int>(game::HeroSkillContents::NumberOfTypes);

    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> ReinforceLevel;
    engine::Ref<engine::GameObject> PositionGuide;
    engine::Ref<UIReuseGrid> Grid;
    std::array<engine::Ref<HeroSkillSlotImage>, kContents> ContentsSlots;
    std::array<engine::Ref<engine::GameObject>, kContents> SelectedLabel;
    std::array<engine::Ref<engine::GameObject>, kContents> ContentNoti;

    static HeroSkillManagePopup* Instance() { return m_instance.Get(); }
    // Opens the hero's popup unless one is open.
    static void Show(std::shared_ptr<game::Hero> hero);
    static void UpdateSkillSlots();
    static void UpdateContentsNoti();

    void StartPopup() override;
    void ClosePopup() override;

    void OnTouchDungeon() { UpdateForContent(0); }
    void OnTouchWorld() { UpdateForContent(1); }
    void OnTouchRaid() { UpdateForContent(2); }
    void OnTouchTower() { UpdateForContent(3); }
    void UpdateForContent(int32_t content);

    int32_t CurrentContent() const { return m_currentContent; }
    game::Hero* TargetHero() const { return m_targetHero.get(); }
    const game::HeroUnitViewPort* HeroView() const { return m_view.get(); }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<game::Hero> m_targetHero;
    std::shared_ptr<game::HeroUnitViewPort> m_view;
    int32_t m_currentContent = kContents;
    std::vector<std::unique_ptr<HeroSkillManagePopupCellData>> m_items;

    static inline engine::Ref<HeroSkillManagePopup> m_instance;
};

}  // namespace ui
