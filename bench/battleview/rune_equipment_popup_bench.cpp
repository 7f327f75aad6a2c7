// The rune equipment popup over the UI root on a full tier C (the captain and all thirteen heroes,
// 14 rows), every deck full: ten open slots each holding a rune and the eight effects summed, a
// frame at a time: the visible rows' figures in the unit render grid, the grid's camera drawing
// them into its texture and the rows showing them with their slots and effects, all drawn by the
// software renderer at 1280 x 720. Goal: the figures within 4 ms a frame (`figures_ms`: the
// grid's own pass; the whole frame is the benchmark's time).

#include <benchmark/benchmark.h>

#include <memory>

#include "battleview/units/unit_view_makers.h"
#include "bench/battleview/bench_heroes.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/hooks/hook_handle.h"
#include "game/battle/hero.h"
#include "game/items/item_owners.h"
#include "game/items/rune_deck.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/town/hero_upgrade.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "ui/popup/popup_manager.h"
#include "ui/units/rune_equipment_popup.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Opens every normal slot.
constexpr int32_t kFullReinforce = 8;
constexpr int32_t kRuneTypes = 16;
constexpr int32_t kRuneLevels = 5;

class RuneEquipmentPopupStage {
public:
    RuneEquipmentPopupStage() {
        battleview_bench::PreparePopupStage();
        // The decks see the heroes' reinforce levels as the game's composition root links them.
        m_owners = game::ItemOwners::InstallHeroModel();
        for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
            game::HeroStoreStatus::Instance().Get(type)->Open(0);
        }
        int32_t made = 0;
        for (const std::shared_ptr<game::Hero>& hero : game::HeroUpgrade::TierRows(0)) {
            hero->Status().ReinforceLevel().SetValue(kFullReinforce);
            game::RuneDeck* deck = &game::RuneStatus::Instance().OpenDeck(hero->HeroIndex());
            for (int32_t i = 0; i < game::RuneDeck::NumberOfSoulSlot; ++i) {
                deck->OpenSoulSlot();
            }
            for (int32_t i = 0; i < game::RuneDeck::NumberOfGemSlot; ++i) {
                deck->OpenGemSlot();
            }
            for (int32_t slot = 0; slot < game::RuneDeck::NumberOfAllSlots; ++slot, ++made) {
                deck->EquipSlot(slot, game::RuneModel::Make(made % kRuneTypes, made % kRuneLevels));
            }
        }
        ui::PopupManager::CreatePopup(ui::ZrPopupType::RuneEquipmentPopup, true, ui::PopupAddType::Overlap);
        for (int i = 0; i < 30; ++i) {
            m_runtime.Tick(kFrame);
        }
        m_popup = ui::RuneEquipmentPopup::Instance();
    }

    int Rows() const { return m_popup != nullptr && m_popup->Grid ? m_popup->Grid->Count() : 0; }

    // The figures the popup's rows show.
    int Figures() const {
        int figures = 0;
        if (m_popup == nullptr || !m_popup->Grid) {
            return figures;
        }
        m_popup->Grid->IterateAction<ui::RuneEquipmentPopupCell>(
            [&figures](ui::RuneEquipmentPopupCell& cell) { figures += cell.Portrait() != nullptr ? 1 : 0; });
        return figures;
    }

    // The runes the visible rows show in their slots.
    int ShownRunes() const {
        int runes = 0;
        if (m_popup == nullptr || !m_popup->Grid) {
            return runes;
        }
        m_popup->Grid->IterateAction<ui::RuneEquipmentPopupCell>([&runes](ui::RuneEquipmentPopupCell& cell) {
            for (const auto& slot : cell.RuneSlots) {
                runes += slot && slot->Equipped->ActiveInHierarchy() ? 1 : 0;
            }
        });
        return runes;
    }

    void Step() { m_runtime.Tick(kFrame); }

private:
    framework::HookHandles m_owners;
    engine::Runtime m_runtime;
    battleview::SkeletonUnitViewMakers m_makers;
    ui::RuneEquipmentPopup* m_popup = nullptr;
};

void BM_RuneEquipmentPopupFullTierDrawn(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    RuneEquipmentPopupStage stage;
    battleview_bench::DrawPopupFigures(state, stage);
    state.counters["rows"] = stage.Rows();
    state.counters["runes_shown"] = stage.ShownRunes();
}
BENCHMARK(BM_RuneEquipmentPopupFullTierDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
