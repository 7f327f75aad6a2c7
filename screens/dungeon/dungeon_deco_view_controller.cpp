/*
 * Shows the bought dungeon decorations and scales their charge bars, both by type number: entry i
 * of either scene list belongs to type i. CheckDecos records which types are bought, and the bar
 * update skips the others, so a new purchase gets no moving bar until CheckDecos runs again.
 */
#include "screens/dungeon/dungeon_deco_view_controller.h"

#include "game/ports/screen_port.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/town/dungeon_deco_types.h"

namespace screens {

namespace {

constexpr size_t kSoulShrine = static_cast<size_t>(game::DungeonDecoTypes::SoulShrine);

}  // namespace

void DungenDecoViewController::Start() {
    m_isActivated.assign(NeedTimeProgress.size(), false);
}

void DungenDecoViewController::CheckDecos() {
    // The flags follow the length of the bar list, so a type without a bar has no flag and
    // IsActivated answers false for it.
    if (m_isActivated.size() != NeedTimeProgress.size()) {
        m_isActivated.assign(NeedTimeProgress.size(), false);
    }
    for (size_t type = 0; type < kSoulShrine; ++type) {
        const framework::SecValueInt32* level =
            game::DecorationStatus::DungeonDecoLevel(static_cast<int32_t>(type));
        const bool bought = level != nullptr && level->Value() > 0;
        if (type < Decos.size() && Decos[type]) {
            Decos[type]->SetActive(bought);
        }
        if (type < m_isActivated.size()) {
            m_isActivated[type] = bought;
        }
    }
    if (kSoulShrine < Decos.size() && Decos[kSoulShrine]) {
        Decos[kSoulShrine]->SetActive(game::DecorationStatus::HasAutoCollect());
    }
}

void DungenDecoViewController::LateUpdate() {
    if (game::ScreenPort::Current().CurrentScreen() == game::ScreenStage::Dungeon) {
        UpdateProgress();
    }
}

void DungenDecoViewController::UpdateProgress() {
    for (size_t i = 0; i < NeedTimeProgress.size(); ++i) {
        engine::Transform* bar = NeedTimeProgress[i].Get();
        if (bar == nullptr || !IsActivated(i)) {
            continue;
        }
        const float progress = game::DungeonDecoModel::Progress(static_cast<game::DungeonDecoTypes>(i));
        // A progress of 0.25 gives an x scale of 0.75.
        bar->SetLocalScale({1.0f - progress, 1.0f, 0.0f});
    }
}

}  // namespace screens
