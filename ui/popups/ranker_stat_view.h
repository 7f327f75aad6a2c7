#pragma once
// A ranker's heroes as the ranking popup shows them once a ranker is touched: five rows, one per
// hero tier, each with the tier's road, the tier's averages of attack, HP, damage per second,
// rune levels and equipment bonuses, and the ranker's heroes of that tier as small figures that
// fade in and then wander about the row. A row is rebuilt only when its tier or ranker changes;
// clearing it (a redraw for another ranker, the view hidden, the row gone) stops its figures'
// routines and gives the figures back to their pool. A ranker's heroes show in their own colours,
// whatever the player has opened.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "framework/json/zr_json.h"
#include "game/battle/common/hero_serializer.h"
#include "game/battle/unit_view_port.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"

namespace ui {

class RankerStatPopupCellData : public ReuseCellData {
public:
    // The averages as the summary orders them.
    enum Stat : size_t { ATT = 0, HP = 1, DPS = 2, SumOfRuneLevels = 3, EquipmentATT = 4, EquipmentHP = 5 };

    RankerStatPopupCellData(int32_t tier, int32_t targetUid, std::shared_ptr<game::HeroSerializer> serial);

    int32_t TargetUID = -1;
    int32_t Tier() const { return m_tier; }
    // Worked out once; zeros without a summary.
    const game::HeroSerializer::AverageStats& Stats();
    // The summary's heroes of the tier, in its order; worked out once.
    const std::vector<std::shared_ptr<game::Hero>>& GetCatList();
    // "road_0", "road_10", "road_12", "road_14", "road_19" for the tiers 0 to 4.
    static std::string BGSprite(int32_t tier);
    int32_t GetEvolutionStep(const game::Hero& hero) const;
    bool IsPetted(const game::Hero& hero);
    int32_t HeroBattleLevel(int32_t type);

    // The key's text, " : " and the value as an amount; the equipment bonuses (in tenths of a
    // percent) with one decimal and "%".
    static std::string AmountLine(const char* key, int64_t value);
    static std::string PercentLine(const char* key, int64_t tenths);

private:
    int32_t m_tier = 0;
    std::shared_ptr<game::HeroSerializer> m_serial;
    std::optional<game::HeroSerializer::AverageStats> m_stats;
    std::optional<std::vector<std::shared_ptr<game::Hero>>> m_heros;
};

class RankerStatPopupCell : public ReuseCell<RankerStatPopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/RankerStatPopupCell";
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 180;
    static constexpr int32_t kNoTier = 5;
    static constexpr const char* kFigureLayer = "OverVillageSkeleton";
    static constexpr int kFigureOrder = 3;
    static constexpr float kFigureScale = 0.7f;
    static constexpr float kAppearSeconds = 0.2f;
    static constexpr float kStartAlpha = 0.01f;
    // Units a figure walks in a second.
    static constexpr float kWalkSpeed = 80.0f;

    engine::Ref<engine::Sprite> BGImage;
    engine::Ref<engine::Sprite> Tier;
    // Where the figures wander: its object stands at the area's bottom-left corner.
    engine::Ref<engine::Widget> Area;
    engine::Ref<engine::Label> AvgATT;
    engine::Ref<engine::Label> AvgHP;
    engine::Ref<engine::Label> AvgDPS;
    engine::Ref<engine::Label> LvRunes;
    engine::Ref<engine::Label> EquipsDamage;
    engine::Ref<engine::Label> EquipsHp;

    using ReuseCell<RankerStatPopupCellData>::UpdateData;
    void UpdateData() override;
    // Stops the figures' routines and gives the figures back; the row then shows no tier.
    void ClearRow();

    int32_t ShownTier() const { return m_tier; }
    int32_t ShownUID() const { return m_TargetUID; }
    size_t FigureCount() const { return m_actors.size(); }
    // The figures shown, in the tier's order.
    std::vector<game::HeroUnitViewPort*> Figures() const;

    static void RegisterTemplate();

protected:
    void OnDestroy() override { ClearRow(); }

private:
    struct Actor {
        std::shared_ptr<game::HeroUnitViewPort> view;
        engine::RoutineHandle routine;
    };

    void Place(Actor& actor, const game::Hero& hero);
    engine::Vector3 RandomPoint() const;
    engine::Routine Act(Actor* actor, std::shared_ptr<game::Hero> hero);

    int32_t m_tier = kNoTier;
    int32_t m_TargetUID = -1;
    std::vector<std::unique_ptr<Actor>> m_actors;
};

class RankerStatView : public engine::Behaviour {
public:
    static constexpr int32_t kNone = -1;

    engine::Ref<engine::Label> RankerInfo;
    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<engine::GameObject> Header;

    // Not initialised and hidden (the popup's start).
    void Init();
    // Hidden, its rows cleared (the popup's close).
    void Hide();
    // Shows the ranker's rows; nothing for the ranker already shown, or without a summary.
    void Show(int32_t uid, std::shared_ptr<const framework::ZrJson> targetInfo,
              std::optional<game::HeroSerializer> serial);

    int32_t ShownUID() const { return m_uid; }
    // How often the rows were rebuilt.
    int32_t Rebuilds() const { return m_rebuilds; }

private:
    std::shared_ptr<game::HeroSerializer> m_serial;
    std::shared_ptr<const framework::ZrJson> m_targetInfo;
    int32_t m_uid = kNone;
    bool m_bInitialized = false;
    int32_t m_rebuilds = 0;
    std::vector<std::unique_ptr<RankerStatPopupCellData>> m_items;
};

// The list of tier rows at (0, y) under parent, of the given height.
UIReuseGrid* MakeTierRowList(engine::GameObject* parent, float y, int height);

// The five tier rows of a ranker (all zeros and empty without a summary).
std::vector<std::unique_ptr<RankerStatPopupCellData>> TierRows(
    int32_t uid, const std::shared_ptr<game::HeroSerializer>& serial);

}  // namespace ui
