// What every saved record of the page shares: a wrong signature is refused with the same error,
// and a count that the bytes cannot hold is refused instead of read.

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/core/log.h"
#include "framework/save/save_data_error.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/expected_errors.h"

namespace {

// Each record is saved, given a false signature, loaded and saved again; equal bytes at the end
// show that the refused Load changed nothing that is saved.
TEST(SavedRecordsTest, EveryRecordRefusesAWrongSignatureBeforeReadingAnything) {
    testing_support::ExpectedErrors expected{"Wrong Signature"};
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // Values away from the defaults matter here: a Load that reset a record before refusing would
    // go unnoticed on an initial one.
    known_save_state::Fill();
    const framework::Page page = *game::DataManager::FileFormat(6);
    std::vector<framework::Status*> records = page.Slave;
    records.push_back(page.Primary);
    for (framework::Status* record : records) {
        SCOPED_TRACE(typeid(*record).name());
        framework::MemoryStream before;
        record->Save(before);
        std::vector<uint8_t> bytes = before.Bytes();
        // The first four bytes become 01 00 00 00, which reads as 1 in little-endian order, the
        // number in the expected message.
        bytes[0] = 1;
        bytes[1] = bytes[2] = bytes[3] = 0;
        framework::MemoryStream stream(bytes);
        try {
            record->Load(stream);
            ADD_FAILURE() << "loaded";
        } catch (const framework::SaveDataError& error) {
            EXPECT_STREQ(error.what(), "Incompatible SaveData. Wrong Signature 1");
        }
        framework::MemoryStream after;
        record->Save(after);
        EXPECT_EQ(after.Bytes(), before.Bytes());
    }
}

TEST(SavedRecordsTest, ACountTheBytesCannotHoldIsRefused) {
    testing_support::ExpectedErrors expected{"Store count"};
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // -1 is negative, and 3 promises more stores than the single int32 written after it can
    // supply. The signature is the right one, so that Load gets past that check to the count.
    for (int32_t count : {-1, 3}) {
        framework::MemoryStream stream;
        framework::Status::Save(stream, static_cast<int32_t>(game::LandStatus::Signature));
        framework::Status::Save(stream, int32_t{0});
        framework::Status::Save(stream, count);
        framework::Status::Save(stream, int32_t{4});
        stream.SetPosition(0);
        EXPECT_THROW(game::LandStatus::Instance().Load(stream), framework::SaveDataError) << count;
    }
}

}  // namespace
