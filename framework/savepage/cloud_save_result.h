#pragma once
// What a cloud upload or download of the save page came to.

#include <cstdint>

namespace framework {

enum class CloudSaveResult : int32_t {
    SaveSuccess = 0,
    SaveFailed = 1,
    StillWorking = 2,
    ACMissMatch = 3,
    TokenMissMatch = 4,
    LoadSuccess = 5,
    LoadFailed = 6,
    LessPlayTime = 7,
    NotCompatible = 8,
};

}  // namespace framework
