#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "framework/data/data_file.h"
#include "framework/singleton/model_base.h"
#include "game/units/hero_base.h"
#include "game/units/hero_data_file.h"
#include "game/units/monster_data_file.h"
#include "game/units/unit_links.h"
#include "game/units/unit_missile_data.h"

namespace game {

// The table-backed model of the heroes: owns the hero and missile tables and the captain's rows,
// answers row look-ups, decides whether a hero may be opened, keeps the gold per second of all
// opened heroes and prepares the heroes once the tables are read.
class UnitModel : public framework::ModelBase<UnitModel> {
public:
    static constexpr int32_t NumberOfHeros = game::NumberOfHeros;

    // The model loader's two steps; each finishes in its first step.
    engine::Routine loadDataFile() override;
    engine::Routine parseData() override;
    // A new game opens the first store's tier C hero.
    void MakeAsFirstPlay() override;

    // The same steps at once. The loader reads the tables' bytes (tests give their own).
    void LoadTables();
    void LoadTables(framework::DataFile::Loader loader);
    void ParseTables();

    // The piece type of every opened hero, in the heroes' own order (the captain not included).
    static std::vector<ZrResourceTypes> OpenedHeroPieces();

    // The row of a hero index, or of a type and tier; the captain's (index 1000, type 100) is the
    // row of the costume worn now. nullptr for a row that does not exist.
    const HeroDataRow* GetData(int32_t idx);
    const HeroDataRow* GetData(int32_t type, int32_t tier);
    // The captain's row in a costume (NumberOfCostumes: the one worn now); nullptr without one.
    const HeroDataRow* GetCaptainData(CaptainCostumeTypes costumeType);
    // The monster of an id; -1 picks one of the ids 0..98 at random. None for an id the monster
    // table lacks (or without the table).
    const MonsterDataRow* GetMonsterData(int32_t uuid);
    int32_t NumberOfMonsters();
    // The missiles of a hero, or of the captain's costume.
    const std::vector<UnitMissileDataRow>& GetMissileData(const HeroBase& hero) const;

    // Pays a copy of the row's build price and opens the hero. Whether it can be paid and may be
    // opened is the caller's to test first.
    void OpenHero(HeroBase& hero);
    // The decoration points and, above tier C, the reinforce levels of the two next lower tiers.
    bool CheckOpenCondition(const HeroDataRow& row);
    bool EnoughDecoPointForAdopt(const HeroDataRow& row);
    // The decoration points required while the heroes open now are open.
    int32_t CurrentNeedDecoPoint();
    // The i-th open condition as display text; none when i is not below the row's tier.
    std::optional<std::string> GetOpenConditionString(const HeroDataRow& row, int32_t i);
    static std::string TierSprite(int32_t tier);
    // Raises a hero's evolution step to `to`; false when it is already there or beyond.
    bool EvolutionHero(HeroBase& hero, int32_t to);

    // Sums profit over generation time of every opened hero.
    void CalcGoldEarnPerSecond();
    static float GoldEarnPerSecond() { return goldEarnPerSecond; }

    UnitLinks& Links() { return m_links; }
    const HeroDataFile* heroDataFile() const { return m_heroDataFile.get(); }
    const UnitMissileDataFile* missileDataFile() const { return m_missileDataFile.get(); }

    static inline float goldEarnPerSecond = 100.0f;

private:
    const HeroDataRow* CaptainRow();
    // The reinforce level of a hero of the same type.
    static int32_t ReinforceLevelOf(int32_t type, int32_t tier);

    std::unique_ptr<HeroDataFile> m_heroDataFile;
    std::unique_ptr<UnitMissileDataFile> m_missileDataFile;
    // Read on first use, through the loader the tables were loaded with.
    MonsterDataFile* MonsterTable();
    framework::DataFile::Loader m_monsterLoader;
    std::unique_ptr<MonsterDataFile> m_monsterDataFile;
    std::vector<std::unique_ptr<HeroDataRow>> m_captainRows;
    UnitLinks m_links;
};

}  // namespace game
