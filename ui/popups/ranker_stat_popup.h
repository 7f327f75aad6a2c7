#pragma once
// A ranker's five tier rows as a popup of their own: the ranker's rank and nickname over the rows
// of the ranker statistics view. Its opening call, Show(targetInfo, serial), opens nothing, so
// the game never shows it with a ranker; made bare it shows the rows empty.

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/label.h"
#include "framework/json/zr_json.h"
#include "game/battle/common/hero_serializer.h"
#include "ui/list/reuse_grid.h"
#include "ui/popup/popup_base.h"

namespace ui {

class RankerStatPopupCellData;

class RankerStatPopup : public PopupBase {
public:
    engine::Ref<engine::Label> RankerInfo;
    engine::Ref<UIReuseGrid> Grid;
    // Filled by the caller in the frame it makes the popup.
    std::shared_ptr<game::HeroSerializer> m_serial;
    std::shared_ptr<const framework::ZrJson> m_targetInfo;

    // Opens nothing.
    static void Show(std::shared_ptr<const framework::ZrJson> targetInfo,
                     std::optional<game::HeroSerializer> serial);

    void StartPopup() override;
    void ClosePopup() override;

    static void BuildTemplate(engine::GameObject& root);

private:
    std::vector<std::unique_ptr<RankerStatPopupCellData>> m_items;
};

}  // namespace ui
