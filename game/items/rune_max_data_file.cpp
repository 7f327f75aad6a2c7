/*
 * Reads the cap table into memory on construction and hands out clones of its caps. Heroes are
 * served from m_rows, the captain from CommonHeader. A failed read is logged and not passed on, so
 * the object still exists with the rows it got, and Get answers 0 for the others.
 */
#include "game/items/rune_max_data_file.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "framework/data/data_file_error.h"
#include "game/balance/captain_data_row.h"
#include "game/balance/common_header.h"

namespace game {

namespace {
// Turns a table number into a ratio: 25000 over 100000 is a cap of 0.25.
framework::SecValueRatio Cap(int32_t value) {
    return framework::SecValueRatio(value, RuneMaxDataFile::Denominator, true);
}
}  // namespace

RuneMaxDataFile::RuneMaxDataFile()
    : DataFile(FileName, [](const std::string& path) { return engine::Resources::Load(path); }) {
    ReadAll();
}

RuneMaxDataFile::RuneMaxDataFile(Loader loader) : DataFile(FileName, std::move(loader)) {
    ReadAll();
}

// Must run from this class's constructor body: only then does m_rows exist and does a virtual call
// to readRow reach this class.
void RuneMaxDataFile::ReadAll() {
    try {
        prepare();
        gotoRow(Length() - 1);
    } catch (const framework::DataFileError& error) {
        engine::Log::Error("{}", error.what());
    }
}

// Each getInt takes the next column, so the unused hero index must still be read. The caps must be
// stored in RuneExtraAttribute order, because Get uses the attribute as the index.
void RuneMaxDataFile::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // the hero index, given by the row's position
    const int32_t att = reader.getInt();
    const int32_t hp = reader.getInt();
    const int32_t criticalRate = reader.getInt();
    const int32_t criticalPower = reader.getInt();
    const int32_t evade = reader.getInt();
    const int32_t attackSpeed = reader.getInt();
    const int32_t moveSpeed = reader.getInt();
    const int32_t visit = reader.getInt();
    m_rows.push_back(Caps{Cap(att), Cap(hp), Cap(criticalRate), Cap(criticalPower), Cap(evade),
                          Cap(attackSpeed), Cap(moveSpeed), Cap(visit)});
}

framework::SecValueRatio RuneMaxDataFile::Get(int32_t heroIndex, RuneExtraAttribute attr) const {
    const auto item = static_cast<size_t>(attr);
    if (item >= static_cast<size_t>(NumberOfRuneEffects)) {
        engine::Log::Error("No rune effect {}", static_cast<int32_t>(attr));
        // With a cap of 0, RuneEffects cuts any positive sum of that effect to nothing.
        return Cap(0);
    }
    if (heroIndex == CaptainDataRow::CaptainIndex) {
        const auto& caps = CommonHeader::Captain().MaxRuneEffect;
        if (item < caps.size()) {
            return caps[item].Clone();
        }
    } else if (heroIndex >= 0 && heroIndex < Count()) {
        // The clone keeps a caller's changes out of the table.
        return m_rows[static_cast<size_t>(heroIndex)][item].Clone();
    }
    engine::Log::Error("No rune caps for hero index {}", heroIndex);
    return Cap(0);
}

}  // namespace game
