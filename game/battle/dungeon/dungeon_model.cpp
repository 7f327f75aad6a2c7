/*
 * Maps a running floor number onto the rows of the floor tables laid end to end, and moves the
 * player on after a clear. The tables are built on the first call to Data and kept from then on,
 * with their rows totalled once during that load. DungeonCleared advances the floor in
 * CommonStatus, which the current-floor lookup and the last-floor test read afresh on each call.
 */
#include "game/battle/dungeon/dungeon_model.h"

#include <string>

#include "engine/core/log.h"
#include "engine/text/format.h"
#include "framework/data/data_file_error.h"
#include "framework/report/webhook_reporter.h"
#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/core/common_status.h"
#include "game/ports/dialog_port.h"
#include "game/ports/screen_port.h"

namespace game {

namespace {
// Every this many floors the log channel hears of the clear.
constexpr int32_t kReportedFloors = 200;

void ShowToast() {
    DialogPort::Current().Toast(framework::TextManager::Get("BossOpened"));
}

// The boss is newly open: the toast shows at once on the main screen, else on the return to it.
void ShowBossOpened() {
    if (ScreenPort::Current().CurrentScreen() == ScreenStage::Dungeon) {
        ShowToast();
    } else {
        ScreenPort::Current().AddDungeonReservation(ShowToast);
    }
}
}  // namespace

DungeonModel::Tables::Tables() {
    for (int32_t n = 1; n <= NumberOfTables; ++n) {
        auto file = std::make_unique<DungeonData>("Dungeon" + std::to_string(n));
        try {
            maxFloor += file->Length();
        } catch (const framework::DataFileError& error) {
            engine::Log::Error("The dungeon has no floors from {}: {}", file->FileName(), error.what());
        }
        // A table whose length cannot be read adds nothing to maxFloor but stays in the list; the
        // lookup passes over tables that are not open.
        files.push_back(std::move(file));
    }
}

DungeonModel::Tables& DungeonModel::Data() {
    static Tables tables;
    return tables;
}

std::shared_ptr<const DungeonDataRow> DungeonModel::GetDungeonData(int32_t floor) {
    if (floor < 0) {
        return nullptr;
    }
    for (const std::unique_ptr<DungeonData>& file : Data().files) {
        if (!file->IsOpened()) {
            continue;
        }
        const int32_t rows = file->Length();
        if (floor < rows) {
            return file->Get(floor);
        }
        // What remains is the index into the following tables: with tables of 100 and 50 rows,
        // floor 120 becomes 20 and gives row 20 of the second.
        floor -= rows;
    }
    return nullptr;
}

std::shared_ptr<const DungeonDataRow> DungeonModel::GetCurrentFloorData() {
    return GetDungeonData(CommonStatus::Instance().DungeonFloor.Value());
}

int32_t DungeonModel::MaxFloor() {
    return Data().maxFloor;
}

bool DungeonModel::MaxFloorArrived() {
    // The floor counts from 0, so with 1000 floors this turns true at 999. With no floors loaded
    // it is true at once, and clears then change nothing.
    return CommonStatus::Instance().DungeonFloor.Value() + 1 >= MaxFloor();
}

void DungeonModel::DungeonCleared() {
    if (MaxFloorArrived()) {
        return;
    }
    CommonStatus& status = CommonStatus::Instance();
    status.DungeonFloor.Add(1);
    const int32_t floor = status.DungeonFloor.Value();
    if (floor % kReportedFloors == 0) {
        framework::Slack::PushLog(engine::Format("Dungeon {0}F Clear", floor));
    }
    // MinFloor is compared with the number players see. Equality makes the toast belong to the one
    // clear that reaches it: for 30, the step from 28 to 29.
    if (floor + 1 == CommonHeader::DungeonBoss().MinFloor.Value()) {
        ShowBossOpened();
    }
}

}  // namespace game
