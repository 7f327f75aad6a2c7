#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/routines/routine.h"
#include "framework/data/data_file.h"
#include "framework/singleton/model_base.h"
#include "game/skills/hero_research_data.h"
#include "game/units/unit_links.h"

namespace engine {
class Behaviour;
}

namespace game {

class HeroBase;

// The research model: the research table, the notice flag of an affordable research, and the
// endless per-frame update of the running researches on real (unscaled) time.
class HeroResearchModel : public framework::ModelBase<HeroResearchModel> {
public:
    using ServerClock = std::function<std::optional<int64_t>()>;

    engine::Routine loadDataFile() override;
    // Reads the table in two halves on two frames, then starts the update on the director.
    engine::Routine parseData() override;
    // The same at once, without starting the update. The loader reads the table's bytes.
    void LoadTables();
    void LoadTables(framework::DataFile::Loader loader);
    void ParseTables();

    // Runs the endless update on a host object (the director when the model parses).
    void StartUpdate(engine::Behaviour& host);

    // The row count of the table.
    static int32_t MaxLevel();
    const HeroResearchDataRow* GetData(const HeroBase& hero, int32_t level);
    // At the hero's current research level.
    const HeroResearchDataRow* GetData(const HeroBase& hero);
    // The cell of a hero index at its current level.
    const HeroResearchDataRow* GetDataOfIndex(int32_t heroIndex);
    // Its ATT and HP increases, for the hero stats (none before the table is read).
    static StatIncreases IncreaseOf(int32_t heroIndex);

    static bool HasNoti() { return s_hasNoti; }
    static void SetHasNoti(bool value) { s_hasNoti = value; }
    // The flag: the most expensive research that could start now is affordable.
    static void CheckNoti();

    // The server clock's current epoch second, or none while there is none. By default the
    // session's clock; tests install their own.
    static std::optional<int64_t> ServerSecond();
    static void SetServerClock(ServerClock clock) { s_serverClock = std::move(clock); }

private:
    engine::Routine updateHeroResearch();

    std::unique_ptr<HeroResearchDataFile> m_data;
    static inline bool s_hasNoti = false;
    static inline ServerClock s_serverClock;
};

}  // namespace game
