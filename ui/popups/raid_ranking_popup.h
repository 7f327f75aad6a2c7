#pragma once
// The raid's top rankers with the player's own rank, nickname and score. No screen opens it (the
// lobby's rankers button opens the general ranking). Rows come in the server's order; ranks 1 to
// 3 wear their medal instead of the rank text; nicknames show as typed, markup and all. A row's
// detail button asks the server for that ranker's heroes once at a time; nothing shows them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/json/zr_json.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"

namespace ui {

class RaidRankingPopupCellData : public ReuseCellData {
public:
    static constexpr int32_t kHighRanks = 3;

    explicit RaidRankingPopupCellData(std::shared_ptr<const framework::ZrJson> info)
        : m_info(std::move(info)) {}

    std::string NickName() const { return m_info->GetString("n"); }
    // The score with thousands commas.
    std::string Score() const;
    int32_t RankNumber() const { return m_info->GetInt32("r"); }
    // The text of "Rank" with the rank.
    std::string Rank() const;
    bool IsHighRanker() const;
    // The medal of ranks 1 to 3; "" for the others.
    std::string GetHighRankerSpriteName() const;
    int32_t UID() const { return m_info->GetInt32("u"); }

private:
    std::shared_ptr<const framework::ZrJson> m_info;
};

class RaidRankingPopupCell : public ReuseCell<RaidRankingPopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/RaidRankingPopupCell";
    static constexpr int kWidth = 900;
    static constexpr int kHeight = 80;

    engine::Ref<engine::Label> Rank;
    engine::Ref<engine::Label> Nick;
    engine::Ref<engine::Label> Score;
    engine::Ref<engine::GameObject> HighRanker;
    engine::Ref<engine::Sprite> HighRankerIcon;

    using ReuseCell<RaidRankingPopupCellData>::UpdateData;
    void UpdateData() override;
    // Asks for the ranker's heroes under the loading overlay; ignored while asking.
    void OnTouchDetail();
    bool IsRequesting() const { return m_bRequesting; }

    static void RegisterTemplate();

private:
    bool m_bRequesting = false;
};

class RaidRankingPopup : public PopupBase {
public:
    engine::Ref<engine::Label> MyRank;
    engine::Ref<engine::Label> MyNickname;
    engine::Ref<engine::Label> MyScore;
    engine::Ref<UIReuseGrid> Grid;

    void StartPopup() override;
    void ClosePopup() override;
    // The own block ("-" for what the raid has not told yet) and one row a ranker.
    void UpdateRanking();

    static void BuildTemplate(engine::GameObject& root);

private:
    std::vector<std::unique_ptr<RaidRankingPopupCellData>> m_rows;
};

}  // namespace ui
