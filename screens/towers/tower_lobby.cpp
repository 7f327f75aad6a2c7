/*
 * Runs what both towers' lobbies share, while virtual calls supply the tower, its rows and its
 * counters. Show registers the lobby, grows the list, selects a floor and redraws the rows before
 * it activates the object, and BindOptions then ties the check boxes to the battle model.
 * PrepareChallenge reads and changes that same model before a battle.
 */
#include "screens/towers/tower_lobby.h"

#include <algorithm>

#include "engine/render/color.h"
#include "engine/render/screen.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/balance/various_model.h"
#include "game/core/resource_types.h"
#include "game/core/zr_resource.h"
#include "game/progression/ads/interstitial_manager.h"
#include "ui/popup/toast_popup.h"

namespace screens {

namespace {

using Types = game::ZrResourceTypes;

// The bounds are exclusive: 4:3 (1.33) gives 0.7, 1.5 gives 0.8, 16:10 (1.6) gives 0.9, and 1.7 or
// wider keeps the full size.
float InfoPanelScale(float ratio) {
    if (ratio < TowerLobbyBase::kNarrowRatio) {
        return 0.7f;
    }
    if (ratio < TowerLobbyBase::kMediumRatio) {
        return 0.8f;
    }
    if (ratio < TowerLobbyBase::kWideRatio) {
        return 0.9f;
    }
    return 1.0f;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetLabel(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

std::string TowerLobbyBase::floorString(int32_t floor) {
    return std::to_string(floor + 1) + " F";
}

std::string TowerLobbyBase::HeldOfCapacity(int64_t held, int64_t capacity) {
    return framework::Util::ToAmountString(held) + "/" + framework::Util::ToAmountString(capacity);
}

int32_t TowerLobbyBase::RowsFor(int32_t lastFloor, int32_t floorCount, float ratio) {
    // lastFloor counts from 0, so one is added to make it a row count. With lastFloor 0 on a 16:9
    // screen one floor is reachable, the minimum makes it 3 rows, and the upper two lie above the
    // last floor and stay grey.
    const int32_t reachable = std::min(lastFloor + 1, floorCount);
    const int32_t minimum = ratio >= kWideRatio ? kMinRowsWide : kMinRowsNarrow;
    return std::max(reachable, minimum);
}

float TowerLobbyBase::ScreenRatio() {
    return static_cast<float>(engine::Screen::Width()) /
           static_cast<float>(std::max(1, engine::Screen::Height()));
}

void TowerLobbyBase::Layout(float ratio) {
    if (InfoPanel) {
        const float scale = InfoPanelScale(ratio);
        if (scale < 1.0f) {
            InfoPanel->transform()->SetLocalScale({scale, scale, scale});
        }
    }
    // The same bound decides the title's width in the layout, which reaches into the counters'
    // place once they are hidden here.
    if (ratio < kMediumRatio) {
        if (BG) {
            BG->keepAspectRatio = engine::KeepAspect::Free;
            BG->bottomAnchor.relative = 0.0f;
            BG->bottomAnchor.absolute = 0.0f;
            BG->topAnchor.relative = 1.0f;
            BG->topAnchor.absolute = kNarrowBackgroundRise;
        }
        SetShown(Keys, false);
    }
}

void TowerLobbyBase::Show() {
    SetLabel(Title, framework::TextManager::Get("TrainingTower") + " (" +
                        framework::TextManager::Get(TitleSuffixKey()) + ")");
    SetWasHardMode();
    // Has to come before Select, because SelectFloor works through Instance() and does nothing
    // while no lobby is registered.
    RegisterInstance();
    if (!m_bIsInitialized && TowerGrid) {
        TowerGrid->InitData(nullptr);
    }
    if (BG) {
        BG->SetColor(engine::Color(kDimmed, kDimmed, kDimmed, 1.0f));
    }
    // The list only grows: when it already holds this many rows, nothing is appended and the old
    // rows are just redrawn.
    const int32_t rows = RowsFor(LastFloor(), FloorCount(), ScreenRatio());
    const bool appended = RowCount() < rows && TowerGrid;
    if (appended) {
        AppendRows(rows);
    }
    // Comes after the append, since a row's floor depends on the row count: going from 4 rows to 5
    // moves the top row from floor 3 to floor 4.
    Select(SavedSelection());
    if (TowerGrid) {
        if (appended) {
            TowerGrid->UpdateAllCellBound();
        }
        TowerGrid->UpdateAllCellData();
    }
    m_bIsInitialized = true;
    gameObject()->SetActive(true);
    if (RankingUpdateAction) {
        // Moved out and cleared before it runs, so it runs once, and an action set during the call
        // is kept for the next Show.
        std::function<void()> action = std::move(RankingUpdateAction);
        RankingUpdateAction = nullptr;
        action();
    }
    BindOptions();
    ShowCounters();
    game::BannerManager::Show(kBannerType);
}

void TowerLobbyBase::BindOptions() {
    game::TowerBattleBase& battle = Battle();
    // The callbacks outlive this call, so they hold a Ref and test it before they touch the lobby.
    engine::Ref<TowerLobbyBase> self(this);
    if (LowPerformanceMode) {
        LowPerformanceMode->SetValue(battle.LowPerformance());
        LowPerformanceMode->SetCallBack(std::function<bool(bool)>([self](bool on) {
            if (self) {
                self->Battle().SetLowPerformance(on);
            }
            return on;
        }));
    }
    // Repeat and auto exclude each other; both may be off.
    auto bind = [self](engine::Ref<ui::ZrCheckBox>& box, bool value, bool game::TowerBattleBase::*flag,
                       bool game::TowerBattleBase::*other, engine::Ref<ui::ZrCheckBox> otherBox) {
        if (!box) {
            return;
        }
        box->SetValue(value);
        box->SetCallBack([self, flag, other, otherBox](bool on) {
            if (!self) {
                return;
            }
            game::TowerBattleBase& model = self->Battle();
            model.*flag = on;
            // Switching auto on while repeat is on clears the repeat flag and its box; switching a
            // box off changes its own flag alone.
            if (on && model.*other) {
                model.*other = false;
                if (otherBox) {
                    otherBox->SetValue(false);
                }
            }
        });
    };
    bind(RepeatMode, battle.RepeatMode, &game::TowerBattleBase::RepeatMode, &game::TowerBattleBase::AutoMode,
         AutoMode);
    bind(AutoMode, battle.AutoMode, &game::TowerBattleBase::AutoMode, &game::TowerBattleBase::RepeatMode,
         RepeatMode);
}

void TowerLobbyBase::ShowTowerKeys() {
    SetLabel(KeyAmount, HeldOfCapacity(game::ZrResource::Value(Types::TowerKey),
                                       game::VariousModel::GetMaxKeyUpgradable()->EffectLong()));
    ShowTowerKeyMark();
}

void TowerLobbyBase::ShowTowerKeyMark() {
    // At or above capacity counts as full, so 12 keys of 10 still show the mark.
    SetShown(NormalMax, game::ZrResource::Value(Types::TowerKey) >=
                            game::VariousModel::GetMaxKeyUpgradable()->EffectLong());
}

void TowerLobbyBase::ShowHardKeyMark() {
    const int64_t held = game::ZrResource::Value(Types::HardTowerKey);
    SetShown(HardMax, held >= game::VariousModel::GetMaxHardKeyUpgradable()->EffectLong());
}

void TowerLobbyBase::ShowOnly(const std::vector<engine::GameObject*>& icons, engine::GameObject* shown) {
    // Hides all icons first, as the one to show may be among them; a null shown leaves every icon
    // hidden.
    for (engine::GameObject* icon : icons) {
        if (icon != nullptr) {
            icon->SetActive(false);
        }
    }
    if (shown != nullptr) {
        shown->SetActive(true);
    }
}

bool TowerLobbyBase::PrepareChallenge(const game::ZrResource& price, const char* shortKey, bool lastFloor) {
    // Too few keys end the call here, with the banner and the auto mode left as they were.
    if (!price.Clone().IsEnoughForConsume()) {
        ui::ToastPopup::Show(shortKey);
        return false;
    }
    game::BannerManager::Hide(kBannerType);
    game::TowerBattleBase& battle = Battle();
    // Only the model's flag changes; the check box follows at the next Show, when BindOptions
    // reads the flag again.
    if (battle.AutoMode && lastFloor) {
        battle.AutoMode = false;
    }
    return true;
}

}  // namespace screens
