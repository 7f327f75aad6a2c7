#pragma once
// The table-backed model of the town decorations: the front, back and sky tables, the slots'
// fill after loading, the decoration points the next hero store asks for, and the automatic soul
// collection product.

#include <memory>

#include "engine/routines/routine.h"
#include "framework/data/data_file.h"
#include "framework/singleton/model_base.h"
#include "game/town/decoration_data.h"
#include "game/town/town_links.h"

namespace game {

class DecorationModel : public framework::ModelBase<DecorationModel> {
public:
    // The model loader's two steps; each finishes in its first step.
    engine::Routine loadDataFile() override;
    engine::Routine parseData() override;

    // The same steps at once. The loader reads the tables' bytes (tests give their own).
    void LoadTables();
    void LoadTables(framework::DataFile::Loader loader);
    // Fills the three slot lists from their tables, reads the dungeon decoration table and
    // tells the hero model the decoration points and the land.
    void ParseTables();
    bool HasTables() const { return m_frontData != nullptr; }

    DecorationData& FrontData() { return *m_frontData; }
    DecorationData& BackData() { return *m_backData; }
    DecorationData& SkyData() { return *m_skyData; }

    // The decoration points the next hero store asks for.
    int32_t CurrentNeedDecoPoint();
    bool IsEnoughDecoPoint();
    // The automatic soul collection product was granted.
    void AutoCollectPurchased();

    TownLinks& Links() { return m_links; }

private:
    std::unique_ptr<DecorationData> m_frontData;
    std::unique_ptr<DecorationData> m_backData;
    std::unique_ptr<DecorationData> m_skyData;
    framework::DataFile::Loader m_loader;
    TownLinks m_links;
};

}  // namespace game
