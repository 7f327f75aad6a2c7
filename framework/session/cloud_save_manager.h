#pragma once
// CloudSaveManager: the copy of the save page on the session server, under an access id made
// from the game-services account (SHA-1 of "<player id>_<salt>_<app name>", 40 lower-case hex
// digits). Usable exactly when the game services are signed in. An upload and a download may
// run at the same time, but not two of one kind.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/digest/digest.h"
#include "framework/savepage/cloud_save_result.h"

namespace framework {

class PostParameter;
class RequestHeaders;

class CloudSaveManager {
public:
    using SaveHandler = std::function<void(CloudSaveResult)>;
    // With LoadSuccess, the page bytes (none when the copy was empty).
    using LoadHandler = std::function<void(CloudSaveResult, std::optional<engine::Bytes>)>;

    // The salt of the access id: the environment's HEROTOWN_CLOUD_SAVE_SALT, else the game's.
    static std::string Salt;
    static std::string DefaultSalt();

    static bool CanUseCloud();
    // "" when not signed in.
    static std::string GetAccessId();
    // "" when hashing fails.
    static std::string makeAccessId(const std::string& id);
    static std::string Hash(const std::string& input);
    // The total play time in seconds, cut to 32 bits.
    static int32_t getTotalPlayTime();
    static int32_t getMaxLevel() { return 0; }
    // Adds "access_id", "playTime", "maxLevel" and "AppVersion" to a retrying request's body.
    static void prepareParams(PostParameter& param);
    // Adds the game-services account's proof, which the server asks before it opens a copy.
    static void AddAccountProof(RequestHeaders& request);

    // Uploads a save page; false (no handler call) when signed out, false with StillWorking
    // when an upload runs.
    static bool SaveRequest(const engine::Bytes& data, SaveHandler handler);
    // Downloads the server's copy; false (no call) when signed out, false with StillWorking
    // when a download runs.
    static bool LoadRequest(LoadHandler handler);
};

}  // namespace framework
