/*
 * Fills the game's shared hero, skill and research state with enough data for the hero popups to
 * be shown. Tables are loaded only when they look empty, so state already set up is not begun
 * again, while opening stores and earning resources happens on every call. PrepareSampleSkills
 * runs PrepareSampleHeroes first.
 */
#include "ui/units/hero_popup_samples.h"

#include <cstdint>

#include "game/battle/store_upgrade_status.h"
#include "game/core/zr_resource.h"
#include "game/skills/hero_research_model.h"
#include "game/skills/hero_research_status.h"
#include "game/skills/hero_skill_model.h"
#include "game/skills/hero_skill_status.h"
#include "game/units/captain_status.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"

namespace ui {

namespace {

constexpr int32_t kSampleStores = 4;
constexpr int32_t kTierB = static_cast<int32_t>(game::HeroTier::TierB);
constexpr int64_t kSampleGold = 50'000'000;
constexpr int64_t kSamplePieces = 12;

}  // namespace

void PrepareSampleHeroes() {
    game::UnitModel& model = game::UnitModel::Instance();
    // A missing or empty hero table marks a run with nothing set up. The tables are read before
    // the three status objects are initialised.
    if (model.heroDataFile() == nullptr || model.heroDataFile()->Count() == 0) {
        model.LoadTables();
        model.ParseTables();
        game::HeroStoreStatus::Instance().Initialize();
        game::CaptainStatus::Instance().Initialize();
        game::StoreUpgradeStatus::Instance().Initialize();
    }
    for (int32_t type = 0; type < kSampleStores; ++type) {
        if (game::HeroStoreStatusData* store = game::HeroStoreStatus::Instance().Get(type)) {
            store->Open(0);
        }
    }
    // Store 0 is opened a second time with tier B, after the loop has opened it with 0 like the
    // others.
    if (game::HeroStoreStatusData* first = game::HeroStoreStatus::Instance().Get(0)) {
        first->Open(kTierB);
    }
    // Earned outside the table check, so a second call adds the same amounts again.
    game::ZrResource::Earn(game::ZrResourceTypes::Gold, kSampleGold);
    game::ZrResource::Earn(game::ZrResource::PieceType(0, 0), kSamplePieces);
}

void PrepareSampleSkills() {
    PrepareSampleHeroes();
    // A highest level of 0 is taken to mean that the tables have not been read. Skills and
    // research are tested separately, so one can be loaded while the other is left alone.
    if (game::HeroSkillModel::MaxLevel() == 0) {
        game::HeroSkillStatus::Instance().Initialize();
        game::HeroSkillModel::Instance().LoadTables();
        game::HeroSkillModel::Instance().ParseTables();
    }
    if (game::HeroResearchModel::MaxLevel() == 0) {
        game::HeroResearchStatus::Instance().Initialize();
        game::HeroResearchModel::Instance().LoadTables();
        game::HeroResearchModel::Instance().ParseTables();
    }
}

}  // namespace ui
