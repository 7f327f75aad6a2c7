#pragma once
// The server rankings in three tabs (the dungeon, the challenge tower, the world raid): the
// player's own rank, rank ratio, nickname and score above a list of the top rankers, the first
// three with medals. Touching a ranker fetches that ranker's heroes and shows them beside the list
// (RankerStatView). Opened in the village it starts on the dungeon tab, in the raid lobby on the
// raid tab, elsewhere on none. The own block needs the game-services sign-in: signed out it offers
// the sign-in; signed in without an entry of the tab it reads "-". Nicknames are the server's
// text and show as written.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/json/zr_json.h"
#include "game/battle/common/hero_serializer.h"
#include "game/battle/common/ranking_type.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"
#include "ui/widgets/zr_toggle.h"

namespace ui {

class RankerStatView;

class RankingPopupCellData : public ReuseCellData {
public:
    static constexpr const char* txtFloor = "TowerFloor";
    static constexpr const char* txtScore = "ScorePoint";

    RankingPopupCellData(game::RankingType type, std::shared_ptr<const framework::ZrJson> info)
        : m_type(type), m_info(std::move(info)) {}

    game::RankingType Type() const { return m_type; }
    const std::shared_ptr<const framework::ZrJson>& Info() const { return m_info; }
    std::string NickName() const;
    // The raid's points with thousands separators; the dungeon's and the tower's floor.
    std::string Score() const;
    int32_t Rank() const;
    int32_t UID() const;
    // "ui_ranking_icon_0", "_1", "_2" for ranks 1 to 3; "" otherwise.
    static std::string HighRankerSprite(int32_t rank);

private:
    game::RankingType m_type;
    std::shared_ptr<const framework::ZrJson> m_info;
};

class RankingPopupCell : public ReuseCell<RankingPopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/RankingPopupCell";
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 80;

    engine::Ref<engine::Label> Rank;
    engine::Ref<engine::Label> Nick;
    engine::Ref<engine::Label> Score;
    engine::Ref<engine::GameObject> HighRanker;
    engine::Ref<engine::Sprite> HighRankerIcon;

    using ReuseCell<RankingPopupCellData>::UpdateData;
    void UpdateData() override;
    // Fetches the row's ranker's heroes behind the loading indicator, then shows them.
    void OnTouchDetail();

    static void RegisterTemplate();
};

class RankingPopup : public PopupBase {
public:
    static constexpr int kDepth = 15;
    static constexpr auto kNoTab = game::RankingType::NumberOfTypes;

    engine::Ref<engine::Label> MyRank;
    engine::Ref<engine::Label> MyNickname;
    engine::Ref<engine::Label> MyScore;
    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<RankerStatView> StatView;
    engine::Ref<ZrToggle> PlayGroundTab;
    engine::Ref<ZrToggle> TowerTab;
    engine::Ref<ZrToggle> RaidTab;
    engine::Ref<engine::GameObject> SigninedIn;
    engine::Ref<engine::GameObject> NeedSignIn;

    static RankingPopup* Show();
    // The open popup, or none.
    static RankingPopup* Instance() { return m_inst.Get(); }

    void StartPopup() override;
    void ClosePopup() override;

    // Switches to the tab and rebuilds the list; nothing for the tab shown.
    void UpdateRanking(game::RankingType type);
    game::RankingType CurrentTab() const { return m_curTab; }
    // How often the list was rebuilt.
    int32_t Rebuilds() const { return m_rebuilds; }

    void OnTouchPlayGround() { UpdateRanking(game::RankingType::Dungeon); }
    void OnTouchTower() { UpdateRanking(game::RankingType::ChallengeTower); }
    void OnTouchRaid() { UpdateRanking(game::RankingType::Raid); }
    void OnTouchNickChange();
    void LogIn();

    // Shows the ranker's heroes in the open popup; nothing without one.
    static void ShowStat(int32_t uid, std::shared_ptr<const framework::ZrJson> data,
                         std::optional<game::HeroSerializer> serial);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    void ShowOwnEntry(game::RankingType type);

    game::RankingType m_curTab = kNoTab;
    int32_t m_rebuilds = 0;
    std::vector<std::unique_ptr<RankingPopupCellData>> m_items;
    static inline engine::Ref<RankingPopup> m_inst;
};

}  // namespace ui
