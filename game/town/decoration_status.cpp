/*
 * Resets the saved decorations, rebuilds slot fill after loading, and keeps the automatic
 * collection time and dungeon decoration levels. The static functions work on the one record
 * behind Instance(). DungeonDecoModel::Update drives Tick, and that model reads the levels through
 * the pointers handed out here.
 */
#include "game/town/decoration_status.h"

#include "game/ports/dungeon_view_port.h"
#include "game/town/decoration_model.h"

namespace game {

void DecorationStatus::Initialize() {
    m_front = DecoIndexWrapper();
    m_back = DecoIndexWrapper();
    m_sky = DecoIndexWrapper();
    AutoCollectTimems = framework::SecValueInt64(0);
    CurrentRoad = framework::SecValueInt32(0);
    for (framework::SecValueInt32& level : DungeonDecoLevels) {
        level = framework::SecValueInt32(0);
    }
}

void DecorationStatus::AfterLoad(int32_t /*version*/) {
    DecorationModel& model = DecorationModel::Instance();
    if (model.HasTables()) {
        m_front.Fill(model.FrontData());
        m_back.Fill(model.BackData());
        m_sky.Fill(model.SkyData());
    } else {
        // Without tables there are no rows to point at, so the slots keep their saved indices but
        // count as unfilled.
        m_front.ClearFill();
        m_back.ClearFill();
        m_sky.ClearFill();
    }
}

int32_t DecorationStatus::GetDecorationPoint() {
    return Front().DecorationPoint() + Back().DecorationPoint() + Sky().DecorationPoint();
}

void DecorationStatus::AddAutoCollectTime(int32_t second) {
    // In 64 bits: a grant of more than 24.8 days must not wrap.
    framework::SecValueInt64& remaining = Instance().AutoCollectTimems;
    remaining.Add(static_cast<int64_t>(second) * 1000);
    // A negative grant can overshoot: 5000 ms left and -10 seconds gives -5000, stored as 0.
    if (remaining.Value() < 0) {
        remaining.SetValue(0);
    }
}

void DecorationStatus::Tick(float delta) {
    framework::SecValueInt64& remaining = Instance().AutoCollectTimems;
    // Leaving here once the time is 0 makes CheckDecos run a single time, on the tick that uses up
    // the rest.
    if (remaining.Value() <= 0) {
        return;
    }
    remaining.Sub(static_cast<int64_t>(delta * 1000.0f));
    if (remaining.Value() <= 0) {
        remaining.SetValue(0);
        DungeonViewPort::Current().CheckDecos();
    }
}

framework::SecValueInt32* DecorationStatus::DungeonDecoLevel(int32_t type) {
    if (type < 0 || type >= NumberOfDungeonDecorations) {
        return nullptr;
    }
    return &Instance().DungeonDecoLevels[static_cast<size_t>(type)];
}

}  // namespace game
