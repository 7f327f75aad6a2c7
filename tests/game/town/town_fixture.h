#pragma once
// A fresh town for the decoration tests: empty decoration, land and achievement records, no
// installed links, and decoration tables of a known shape: in every layer row 0 covers one
// slot (5 points, 100 gold), row 1 two slots (20 points, 7 gems), row 2 three (50 points, 3000
// gold) and row 3 one slot again (8 points, 2 gems).

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/progression/achievement_status.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "game/town/land_status.h"
#include "tests/game/ports/recording_views.h"
#include "tests/support/table_bytes.h"

namespace game::testing_town {

inline std::vector<uint8_t> SmallDecorationTable() {
    testsupport::TableBytes table(4);
    table.Int(0).Str("DecoA").Int(0).Long(100).Int(5).Int(1).Str("deco_a").Str("-");
    table.Int(1).Str("DecoB").Int(1).Long(7).Int(20).Int(2).Str("deco_b").Str("-");
    table.Int(2).Str("DecoC").Int(0).Long(3000).Int(50).Int(3).Str("deco_c").Str("tower");
    table.Int(3).Str("DecoD").Int(2).Long(2).Int(8).Int(1).Str("deco_d").Str("");
    return table.Bytes();
}

class TownFixture : public ::testing::Test {
protected:
    void SetUp() override {
        DecorationStatus::Instance().Initialize();
        LandStatus::Instance().Initialize();
        AchievementStatus::Instance().Initialize();
        DecorationModel& model = DecorationModel::Instance();
        built = model.Links().DecorationBuilt.Install([this] { ++builtCount; });
        const std::vector<uint8_t> bytes = SmallDecorationTable();
        model.LoadTables(
            [bytes](const std::string&) -> std::optional<std::vector<uint8_t>> { return bytes; });
    }

    // A layer of `slots` empty slots.
    static DecoIndexWrapper& Layer(int32_t slots) {
        DecoIndexWrapper& front = DecorationStatus::Front();
        for (int32_t i = 0; i < slots; ++i) {
            front.Add(-1);
        }
        return front;
    }
    static const DecorationDataRow& Row(int32_t size) {
        return *DecorationModel::Instance().FrontData().Get(size - 1);
    }

    int32_t BarUpdates() const { return views.Count("deco bar"); }

    testing_views::RecordingViews views;
    int32_t builtCount = 0;
    framework::HookHandle built;
};

}  // namespace game::testing_town
