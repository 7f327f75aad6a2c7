/*
 * Uploads and downloads the save page as Base64 text in JSON, addressed by a hash of the signed-in
 * player's id. Both requests follow the same path: refuse when signed out, refuse when their own
 * channel is busy, then send the id, the play time and the account's proof. The outcome reaches
 * the handler later as a CloudSaveResult. A download has a second stage, in which the session
 * token and action count are stored and a confirmation is posted before the page is handed over.
 */
#include "framework/session/cloud_save_manager.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "framework/context/request_context.h"
#include "framework/report/webhook_reporter.h"
#include "framework/request/post_parameter.h"
#include "framework/request/zr_request.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"

namespace framework {
namespace {

// Channels with an interval but no construction stamp: only their busy flags limit them.
ZrRequest& SaveChannel() {
    // One channel per kind of request, made at first use and kept for the whole run, so a running
    // upload holds up the next upload but not a download.
    static ZrRequest channel(1, true);
    return channel;
}
ZrRequest& LoadChannel() {
    static ZrRequest channel(1, true);
    return channel;
}
ZrRequest& LoadConfirmChannel() {
    static ZrRequest channel(1, true);
    return channel;
}

// Translates the server's refusal codes for a download; the caller has already dealt with 0. A
// code without a case of its own, such as -2, becomes the general LoadFailed.
CloudSaveResult LoadFailure(int32_t result) {
    switch (result) {
        case -4:
            return CloudSaveResult::TokenMissMatch;
        case -3:
            return CloudSaveResult::LessPlayTime;
        case -1:
            return CloudSaveResult::NotCompatible;
        default:
            return CloudSaveResult::LoadFailed;
    }
}

}  // namespace

// Filled during static initialisation, so the environment variable has to be set before the
// process starts; later the salt changes only by assigning this member.
std::string CloudSaveManager::Salt = CloudSaveManager::DefaultSalt();

std::string CloudSaveManager::DefaultSalt() {
    const char* configured = std::getenv("HEROTOWN_CLOUD_SAVE_SALT");
    // A variable that is set but empty counts as not set.
    return configured != nullptr && *configured != '\0' ? configured : "qvbroxPelmWund";
}

bool CloudSaveManager::CanUseCloud() {
    return SocialManager::SignedIn;
}

std::string CloudSaveManager::GetAccessId() {
    if (!SocialManager::SignedIn) {
        return "";
    }
    return makeAccessId(SocialManager::PlayerId());
}

std::string CloudSaveManager::makeAccessId(const std::string& id) {
    try {
        // The id is the key to the stored copy: if any of the three parts or their order changes,
        // the hash differs and copies saved earlier are no longer found under it.
        return Hash(id + "_" + Salt + "_" + RequestIdentity::AppName());
    } catch (const std::exception& error) {
        engine::Log::Error("CloudSaveManager : {}", error.what());
        return "";
    }
}

std::string CloudSaveManager::Hash(const std::string& input) {
    return engine::Digest::SHA1Hex(std::string_view(input));
}

int32_t CloudSaveManager::getTotalPlayTime() {
    int64_t seconds = SubServer::Hooks().totalPlayTimeInSecond();
    // The unsigned casts keep just the low 32 bits, so 4294967301 seconds (2^32 + 5) are sent as
    // 5.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seconds)));
}

void CloudSaveManager::prepareParams(PostParameter& param) {
    param.addValue("access_id", GetAccessId());
    param.addValue("playTime", getTotalPlayTime());
    param.addValue("maxLevel", getMaxLevel());
    param.addValue("AppVersion", RequestIdentity::AppVersion());
}

void CloudSaveManager::AddAccountProof(RequestHeaders& request) {
    std::string credential = SocialManager::Credential();
    // A client without a proof gives an empty string; the header is then left out altogether
    // rather than sent empty.
    if (!credential.empty()) {
        request.AddHeader(kGameAccountHeader, std::move(credential));
    }
}

// A return of true means only that the upload was handed to the channel. Whether the page was
// stored is known when the handler runs.
bool CloudSaveManager::SaveRequest(const engine::Bytes& data, SaveHandler handler) {
    if (!SocialManager::SignedIn) {
        return false;
    }
    ZrRequest& channel = SaveChannel();
    if (!channel.CanRequest()) {
        if (handler) {
            handler(CloudSaveResult::StillWorking);
        }
        return false;
    }
    ZrRequest::PostParameter param;
    param.Set("playTime", getTotalPlayTime());
    param.Set("access_id", GetAccessId());
    param.Set("bytes", engine::Digest::Base64Encode(data));
    AddAccountProof(param);
    channel.Post(SubServer::URL("cloudsave/"), param,
                 [handler](ZrRequest::Answer json, ZrRequest::Result result) {
                     if (!handler) {
                         return;
                     }
                     // json is tested first because the code below reads through it. An answer
                     // that arrived with a failed result counts as no answer.
                     if (!json || result != ZrRequest::Result::Success) {
                         handler(CloudSaveResult::SaveFailed);
                         return;
                     }
                     // 0 means stored, and -4 is also reported before the handler hears of it.
                     // Other codes become SaveFailed, even -3, which a download would translate to
                     // LessPlayTime.
                     int32_t code = json->GetInt32("result");
                     if (code == 0) {
                         handler(CloudSaveResult::SaveSuccess);
                     } else if (code == -4) {
                         Slack::PushAbusing("Save Failed - Token Missmatch");
                         handler(CloudSaveResult::TokenMissMatch);
                     } else {
                         handler(CloudSaveResult::SaveFailed);
                     }
                 });
    return true;
}

// As with SaveRequest, true means only that the request was started. The handler gets bytes with
// LoadSuccess alone; each failure passes nullopt.
bool CloudSaveManager::LoadRequest(LoadHandler handler) {
    if (!SocialManager::SignedIn) {
        return false;
    }
    ZrRequest& channel = LoadChannel();
    if (!channel.CanRequest()) {
        if (handler) {
            handler(CloudSaveResult::StillWorking, std::nullopt);
        }
        return false;
    }
    ZrRequest::GetParameter param;
    param["access_id"] = GetAccessId();
    param["playTime"] = std::to_string(getTotalPlayTime());
    AddAccountProof(param);
    channel.Get(SubServer::URL("cloudsave/"), &param,
                [handler](ZrRequest::Answer json, ZrRequest::Result result) {
                    if (!json || result != ZrRequest::Result::Success) {
                        if (handler) {
                            handler(CloudSaveResult::LoadFailed, std::nullopt);
                        }
                        return;
                    }
                    int32_t code = json->GetInt32("result");
                    if (code != 0) {
                        if (handler) {
                            handler(LoadFailure(code), std::nullopt);
                        }
                        return;
                    }
                    // Token and counter are stored before the handler can run, so whatever it
                    // starts already works with the new values. An answer without them stores ""
                    // and -1 instead of leaving the previous session's values in place.
                    SubServer::SetToken(json->HasKey("token") ? json->GetString("token") : "");
                    // The data manager takes the server's counter from here at its next load.
                    engine::Preferences::SetInt(
                        "ac", json->HasKey("action_count") ? json->GetInt32("action_count") : -1);
                    // The captures are copies because this may run long after the surrounding
                    // handler has returned, once the confirmation is answered.
                    auto deliver = [json, handler] {
                        std::string text = json->GetString("bytes");
                        std::optional<engine::Bytes> bytes;
                        // An empty text still counts as success: the handler then gets LoadSuccess
                        // with nullopt and must test the optional before using it.
                        if (!text.empty()) {
                            bytes = engine::Digest::Base64Decode(text);
                            if (!bytes) {
                                engine::Log::Error("CloudSaveManager : the downloaded page is not Base64");
                                return;
                            }
                        }
                        if (handler) {
                            handler(CloudSaveResult::LoadSuccess, std::move(bytes));
                        }
                    };
                    ZrRequest& confirm = LoadConfirmChannel();
                    // The confirmation is optional for the player: when its channel is busy it is
                    // skipped and the page is delivered at once.
                    if (!confirm.CanRequest()) {
                        deliver();
                        return;
                    }
                    ZrRequest::PostParameter body;
                    body.Set("zrtoken", json->GetString("zrtoken"));
                    body.Set("uuid", json->GetString("uuid"));
                    // Answer and result are both ignored, so a failed confirmation delays the page
                    // but does not withhold it.
                    confirm.Post(SubServer::URL("profiles/action"), body,
                                 [deliver](ZrRequest::Answer, ZrRequest::Result) { deliver(); });
                });
    return true;
}

}  // namespace framework
