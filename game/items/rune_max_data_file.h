#pragma once
// The caps of the eight rune effects per hero, "Data/RuneMax": row i belongs to hero index i and
// holds the caps in effect order, in hundred-thousandths. The captain's caps are balance
// constants. The whole table is read when the object is made.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_ratio.h"
#include "game/items/rune_attributes.h"

namespace game {

class RuneMaxDataFile : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/RuneMax";
    static constexpr int32_t Denominator = 100000;

    RuneMaxDataFile();
    explicit RuneMaxDataFile(Loader loader);

    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The cap of an effect for a hero index (the captain's constants for 1000). A hero the table
    // does not hold logs an error and gets a cap of 0.
    framework::SecValueRatio Get(int32_t heroIndex, RuneExtraAttribute attr) const;
    int32_t Count() const { return static_cast<int32_t>(m_rows.size()); }

private:
    using Caps = std::array<framework::SecValueRatio, NumberOfRuneEffects>;
    void ReadAll();

    std::vector<Caps> m_rows;
};

}  // namespace game
