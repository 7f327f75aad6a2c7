/*
 * Owns the research table and drives the running researches. The table is loaded first and then
 * parsed over two frames, after which an endless routine on the director passes each frame's time
 * to HeroResearchStatus. Lookups combine the table held here with the levels held in the status.
 * CheckNoti sets a shared notice flag, which keeps its value until the next check or SetHasNoti.
 */
#include "game/skills/hero_research_model.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/resources.h"
#include "engine/scene/behaviour.h"
#include "framework/session/sub_server.h"
#include "framework/singleton/director_base.h"
#include "game/battle/hero.h"
#include "game/skills/hero_research.h"
#include "game/skills/hero_research_status.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
bool AnyHero(int32_t /*type*/, int32_t /*tier*/) {
    return true;
}
}  // namespace

engine::Routine HeroResearchModel::loadDataFile() {
    LoadTables();
    co_return;
}

engine::Routine HeroResearchModel::parseData() {
    const int32_t rows = m_data->Length();
    // With 20 rows this reads rows 0 to 10, and rows 11 to 19 follow on the next frame, which
    // spreads the cost.
    m_data->ReadUpTo(rows / 2);
    co_await engine::NextFrame{};
    m_data->ReadUpTo(rows - 1);
    ParseTables();
    // Started only after the whole table is read, because finishing a research runs CheckNoti,
    // which looks up prices and the row count.
    if (framework::DirectorBase* director = framework::DirectorBase::Instance()) {
        StartUpdate(*director);
    } else {
        engine::Log::Error("Hero research is not updated: there is no director");
    }
}

void HeroResearchModel::LoadTables() {
    LoadTables([](const std::string& path) { return engine::Resources::Load(path); });
}

void HeroResearchModel::LoadTables(framework::DataFile::Loader loader) {
    m_data = std::make_unique<HeroResearchDataFile>(std::move(loader));
}

void HeroResearchModel::ParseTables() {
    m_data->ReadUpTo(m_data->Length() - 1);
}

StatIncreases HeroResearchModel::IncreaseOf(int32_t heroIndex) {
    const HeroResearchDataRow* row = Instance().GetDataOfIndex(heroIndex);
    if (row == nullptr) {
        return {};
    }
    return {row->ATTIncrease.Clone(), row->HPIncrease.Clone()};
}

void HeroResearchModel::StartUpdate(engine::Behaviour& host) {
    host.StartRoutine(updateHeroResearch());
}

// Never ends by itself, so start it once: a second copy would take each frame's time off the
// researches twice.
engine::Routine HeroResearchModel::updateHeroResearch() {
    for (;;) {
        HeroResearchStatus::Instance().Update(engine::Time::UnscaledDeltaTime());
        co_await engine::NextFrame{};
    }
}

// Gives 0 before the table is loaded, so HeroResearch::HasMoreLevel is false for every level from
// 0 up.
int32_t HeroResearchModel::MaxLevel() {
    HeroResearchDataFile* data = Instance().m_data.get();
    return data != nullptr ? data->Length() : 0;
}

const HeroResearchDataRow* HeroResearchModel::GetData(const HeroBase& hero, int32_t level) {
    return m_data ? m_data->Get(level, hero.IsCaptain() ? CaptainTypeValue : hero.Tier()) : nullptr;
}

const HeroResearchDataRow* HeroResearchModel::GetData(const HeroBase& hero) {
    return GetData(hero, HeroResearchStatus::Instance().GetLevel(hero.HeroIndex()));
}

const HeroResearchDataRow* HeroResearchModel::GetDataOfIndex(int32_t heroIndex) {
    if (!m_data) {
        return nullptr;
    }
    // The tier is the remainder of the hero index: with the five tiers C to SS, index 13 gives
    // tier 3. The captain's index lies outside this scheme and is mapped by hand.
    const int32_t tier = heroIndex == CaptainDataIndex ? CaptainTypeValue : heroIndex % NumberOfHeroTiers;
    return m_data->Get(HeroResearchStatus::Instance().GetLevel(heroIndex), tier);
}

// Keeps the highest price among the captain and the opened heroes that are idle and have a further
// level. With prices 100 and 300 and 200 coins held, the flag is false, although the cheaper
// research could be paid.
void HeroResearchModel::CheckNoti() {
    std::optional<ZrResource> kept;
    auto consider = [&kept](std::shared_ptr<HeroBase> hero) {
        if (!hero) {
            return;
        }
        HeroResearch research(std::move(hero));
        if (!research.HasMoreLevel() || research.IsResearching()) {
            return;
        }
        std::optional<ZrResource> price = research.Price();
        if (price && (!kept || price->Amount() > kept->Amount())) {
            kept = std::move(price);
        }
    };
    consider(HeroBase::Make(CaptainTypeValue, CaptainTypeValue));
    Hero::IterateOpenedHeros(
        AnyHero, [&consider](int32_t type, int32_t tier) { consider(HeroBase::Make(type, tier)); });
    s_hasNoti = kept.has_value() && kept->IsEnoughForConsume();
}

std::optional<int64_t> HeroResearchModel::ServerSecond() {
    // An installed clock replaces the session's clock entirely, even when it returns none.
    if (s_serverClock) {
        return s_serverClock();
    }
    if (!framework::SubServer::HasInstance()) {
        return std::nullopt;
    }
    framework::SubServer* session = framework::SubServer::Instance();
    framework::NetworkTime* time = session != nullptr ? session->Time() : nullptr;
    if (time == nullptr) {
        return std::nullopt;
    }
    return time->CurrentSecond();
}

}  // namespace game
