#pragma once
// The hero-piece exchange (kind 20, the draw shop's exchange button): for one tier at a time the
// thirteen heroes of that tier (opened or not; a hero not opened stands black), each with a
// same-tier trade and a higher-tier trade (game::PieceExchange) and its enabled or disabled face.
// A step of 1, 5 or 20 multiplies every trade. After a trade a panel shows the hero received
// attacking and both amounts, and hides 1.5 s after its scale tween ends. Each opening starts on
// tier C with step 1.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/tween.h"
#include "game/balance/balance_types.h"
#include "game/core/zr_resource.h"
#include "game/town/hero_shard_trade.h"
#include "game/units/hero_types.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"
#include "ui/units/tier_tabs.h"

namespace game {
class Hero;
class HeroUnitViewPort;
}  // namespace game

namespace ui {

class PieceExchangeCellData : public ReuseCellData {
public:
    PieceExchangeCellData(int32_t type, int32_t tier);

    game::Hero* Hero() const { return m_hero.get(); }
    bool IsOpened() const;
    game::PieceTrade Same() const;
    std::optional<game::PieceTrade> Higher() const;
    std::string CurrentTierSprite() const;
    // The next tier's, or SS's for an SS hero.
    std::string HigherTierSprite() const;

    std::optional<game::ZrResource> DoExchangeSameTier();
    std::optional<game::ZrResource> DoExchangeHigherTier();

private:
    std::shared_ptr<game::Hero> m_hero;
};

class PieceExchangeCell : public ReuseCell<PieceExchangeCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/PieceExchangeCell";
    static constexpr int kWidth = 164;
    static constexpr int kHeight = 256;

    engine::Ref<engine::Label> Name;
    engine::Ref<engine::TextureWidget> UnitView;
    engine::Ref<engine::Label> CurrentAmount;
    engine::Ref<engine::Label> SameCurrentAmount;
    engine::Ref<engine::Label> SameToAmount;
    engine::Ref<engine::Label> SamePrice;
    engine::Ref<engine::Sprite> SameCurTier;
    engine::Ref<engine::Sprite> SameToTier;
    engine::Ref<engine::GameObject> SameEnabled;
    engine::Ref<engine::GameObject> SameDisabled;
    engine::Ref<engine::Label> HigherCurrentAmount;
    engine::Ref<engine::Label> HigherToAmount;
    engine::Ref<engine::Label> HigherPrice;
    engine::Ref<engine::Sprite> HigherCurTier;
    engine::Ref<engine::Sprite> HigherToTier;
    engine::Ref<engine::GameObject> HigherEnabled;
    engine::Ref<engine::GameObject> HigherDisabled;

    using ReuseCell<PieceExchangeCellData>::UpdateData;
    void UpdateData() override;
    void OnTouchSame();
    void OnTouchHigher();

    const game::HeroUnitViewPort* View() const { return m_view.get(); }
    PieceExchangeCellData* Row() const { return m_data; }

    static void RegisterTemplate();

private:
    void UpdateAmounts();

    std::shared_ptr<game::HeroUnitViewPort> m_view;
    std::optional<std::pair<int32_t, int32_t>> m_prevHero;
};

// The panel over the list that shows a trade's result.
class PieceExchangeResult : public engine::Behaviour {
public:
    static constexpr float kHideSeconds = 1.5f;
    static constexpr const char* kLayer = "ScreenChanger";

    engine::Ref<engine::TweenScale> Tween;
    engine::Ref<engine::GameObject> PositionGuide;
    engine::Ref<engine::Label> From;
    engine::Ref<engine::Label> To;

    void Show(const game::ZrResource& from, const game::ZrResource& to);
    void TweenFinished() { m_bStartCount = true; }
    game::Hero* ShownHero() const { return m_hero.get(); }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ReturnView();

    std::shared_ptr<game::Hero> m_hero;
    float m_hideCount = 0;
    bool m_bStartCount = false;
};

class PieceExchangePopup : public PopupBase {
public:
    static constexpr int32_t kRows = game::NumberOfHeroTypes;
    static constexpr float kNarrowScale = 0.8f;

    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<PieceExchangeResult> Result;
    TierTabs::Toggles TabToggles;
    std::array<engine::Ref<ZrToggle>, 3> StepToggles;

    static PieceExchangePopup* Instance() { return m_instance.Get(); }
    static game::ExchangeStep Step() { return static_cast<game::ExchangeStep>(m_curStep); }
    static void UpdateCellDatas();
    static void ShowResult(const game::ZrResource& from, const game::ZrResource& to);

    void InitializePopup() override;
    void StartPopup() override;

    void OnTab1() { OnTouchTab(0); }
    void OnTab2() { OnTouchTab(1); }
    void OnTab3() { OnTouchTab(2); }
    void OnTab4() { OnTouchTab(3); }
    void OnTab5() { OnTouchTab(4); }
    void OnTouchTab(int32_t tier);
    void OnStep1() { OnTouchStep(0); }
    void OnStep2() { OnTouchStep(1); }
    void OnStep3() { OnTouchStep(2); }
    void OnTouchStep(int32_t step);

    int32_t CurrentTab() const { return m_curTab; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    int32_t m_curTab = TierTabs::kNone;
    std::vector<std::unique_ptr<PieceExchangeCellData>> m_items;

    static inline int32_t m_curStep = 0;
    static inline engine::Ref<PieceExchangePopup> m_instance;
};

}  // namespace ui
