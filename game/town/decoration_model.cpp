/*
 * Creates the three decoration tables and connects them to the saved slots, in two steps that must
 * run in order: LoadTables, then ParseTables. The routines wrap these steps for the model loader.
 * The point check compares the town's total with what UnitModel asks for.
 */
#include "game/town/decoration_model.h"

#include "engine/platform/resources.h"
#include "game/balance/common_header.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/popup_port.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/town/land_status.h"
#include "game/units/unit_model.h"

namespace game {

engine::Routine DecorationModel::loadDataFile() {
    LoadTables();
    co_return;
}

engine::Routine DecorationModel::parseData() {
    ParseTables();
    co_return;
}

void DecorationModel::LoadTables() {
    LoadTables([](const std::string& path) { return engine::Resources::Load(path); });
}

void DecorationModel::LoadTables(framework::DataFile::Loader loader) {
    // Kept for ParseTables, which reads the dungeon decoration table with the same loader.
    m_loader = loader;
    // Replacing a table frees its rows, so ParseTables must follow to refill the slots.
    m_frontData = std::make_unique<DecorationData>("front", loader);
    m_backData = std::make_unique<DecorationData>("back", loader);
    m_skyData = std::make_unique<DecorationData>("sky", loader);
}

void DecorationModel::ParseTables() {
    DecorationStatus::Front().Fill(*m_frontData);
    DecorationStatus::Back().Fill(*m_backData);
    DecorationStatus::Sky().Fill(*m_skyData);
    DungeonDecoModel::PrepareData(m_loader);
}

int32_t DecorationModel::CurrentNeedDecoPoint() {
    return UnitModel::Instance().CurrentNeedDecoPoint();
}

bool DecorationModel::IsEnoughDecoPoint() {
    // Reaching the needed points exactly is enough.
    return DecorationStatus::GetDecorationPoint() >= CurrentNeedDecoPoint();
}

void DecorationModel::AutoCollectPurchased() {
    DecorationStatus::AddAutoCollectTime(CommonHeader::Decoration().SoulAutoCollectTime.Value());
    DungeonViewPort::Current().CheckDecos();
    DungeonViewPort::Current().TakeAllSoulDrops();
    PopupPort::Current().RefreshDecorationShop();
}

}  // namespace game
