// The save page as the data manager reads it once the preferences gave its bytes: the header,
// the page layout of its format version, the player record, then every other record in order,
// each from the initial state. A page that cannot be read fails with an error the loader
// catches; nothing else may come out, and no record may ask for memory the page cannot hold.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "framework/save/memory_stream.h"
#include "framework/savepage/save_page.h"
#include "game/session/data_manager.h"
#include "game/units/hero_holder.h"
#include "game/units/unit_model.h"

namespace {

void ResetRecords() {
    game::HeroHolder::Reset();
    const framework::Page page = *game::DataManager::FileFormat(game::DataManager::FormatVersion);
    page.Primary->Initialize();
    for (framework::Status* record : page.Slave) {
        record->Initialize();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // Records read their rows' tables while loading, as in the game, where the tables come first.
    game::UnitModel::Instance().LoadTables();
    game::UnitModel::Instance().ParseTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetRecords();
    framework::MemoryStream stream(std::vector<uint8_t>(data, data + size));
    try {
        const framework::SavePage::Header header = framework::SavePage::ReadHeader(stream);
        const std::optional<framework::Page> page = game::DataManager::FileFormat(header.FormatVersion);
        if (!page) {
            return 0;
        }
        framework::MemoryStream primary = framework::SavePage::PrimaryBytes(stream, header);
        if (!page->Primary->Load(primary)) {
            return 0;
        }
        framework::SavePage::LoadSlaves(stream, *page);
    } catch (const std::bad_alloc&) {
        throw;  // a count the page cannot hold was believed
    } catch (const std::exception&) {
        // the loader's answer to a page it cannot read
    }
    return 0;
}
