/*
 * Prepares the captain's rune caps and one data row per costume, then picks rows by costume. The
 * costume table is read once, in the constructor, and dropped after its contents are copied into
 * the rows.
 */
#include "game/balance/common_header_captain.h"

#include "engine/core/log.h"
#include "framework/data/data_file_error.h"
#include "game/balance/captain_costume_data.h"
#include "game/balance/common_header.h"

namespace game {

namespace {
std::vector<framework::SecValueRatio> RuneCaps() {
    std::vector<framework::SecValueRatio> caps;
    // Each cap is over 100000: 1500000 allows 15 times, 25000 allows 0.25.
    for (int32_t cap : {1500000, 2000000, 45000, 250000, 30000, 30000, 25000, 25000}) {
        caps.emplace_back(cap, 100000, true, false);
    }
    return caps;
}

std::vector<CaptainDataRow> CaptainRows(int32_t availableSkills) {
    std::vector<CaptainDataRow> rows;
    CaptainCostumeDataFile table;
    try {
        table.ReadAll();
    } catch (const framework::DataFileError& error) {
        engine::Log::Error("The captain has no costume rows: {}", error.what());
        return rows;
    }
    for (int32_t type = 0; type < Index(CaptainCostumeTypes::NumberOfCostumes); ++type) {
        const auto costume = static_cast<CaptainCostumeTypes>(type);
        // GetData fails only past the table's end, so a short table loses its last costumes and
        // the remaining rows still sit at their costume number.
        if (const CaptainCostumeDataRow* row = table.GetData(costume)) {
            rows.emplace_back(costume, *row, availableSkills);
        }
    }
    return rows;
}
}  // namespace

CommonHeader_Captain::CommonHeader_Captain(int32_t availableSkills)
    : MaxRuneEffect(RuneCaps()), DataRow(CaptainRows(availableSkills)) {}

const CaptainDataRow* CommonHeader_Captain::GetData(CaptainCostumeTypes type) const {
    // The worn costume is read at each call, so the answer follows a costume change without
    // rebuilding the rows.
    if (type == CaptainCostumeTypes::NumberOfCostumes) {
        type = CommonHeader::Inputs().CurrentCostume();
    }
    return balance::At(DataRow, Index(type));
}

}  // namespace game
