/*
 * Reads the monster table on first need and keeps it; both look-ups go through MonsterTable and
 * answer nullptr or 0 when it cannot be read.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/units/unit_model.h"

namespace game {

MonsterDataFile* UnitModel::MonsterTable() {
    if (!m_monsterDataFile) {
        // A failed read leaves the pointer empty, so the next call tries again. Before any
        // LoadTables call there is no loader and the table uses its default one.
        try {
            m_monsterDataFile = m_monsterLoader ? std::make_unique<MonsterDataFile>(m_monsterLoader)
                                                : std::make_unique<MonsterDataFile>();
        } catch (const std::exception& e) {
            engine::Log::Error("The monster table cannot be read: {}", e.what());
            return nullptr;
        }
    }
    return m_monsterDataFile.get();
}

const MonsterDataRow* UnitModel::GetMonsterData(int32_t uuid) {
    if (uuid == -1) {
        // The upper bound 99 is exclusive.
        uuid = engine::Random::Range(0, 99);
    }
    MonsterDataFile* table = MonsterTable();
    return table ? table->Get(uuid) : nullptr;
}

int32_t UnitModel::NumberOfMonsters() {
    MonsterDataFile* table = MonsterTable();
    return table ? table->Count() : 0;
}

}  // namespace game
