/*
 * Uploads the player's dungeon and tower scores and keeps the rankings that come back. PostRanking
 * sends scores that beat the last uploaded ones, and HandleScoreResult stores the player's entries
 * from the reply and passes any top rankers on. Ranker lists are kept as JSON and split per type
 * when GetRankers asks for them; another player's hero summary is fetched on request and cached
 * for a while. All of it shares one state object, whose requests belong to the current session and
 * are rebuilt by PrepareRequests when that session changes.
 */
#include "game/battle/common/ranking_model.h"

#include <array>

#include "engine/core/time.h"
#include "engine/http/http_client.h"
#include "engine/routines/waits.h"
#include "engine/scene/behaviour.h"
#include "framework/context/request_context.h"
#include "framework/request/lazy_request.h"
#include "framework/request/post_parameter.h"
#include "framework/savepage/data_manager_core.h"
#include "framework/session/session_post.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "game/core/common_status.h"
#include "game/ports/ranking_port.h"
#include "game/ports/screen_port.h"

namespace game {
namespace {

constexpr size_t kTypes = static_cast<size_t>(RankingType::NumberOfTypes);
// The uploaded scores of the player record: dungeon, then top.
constexpr size_t kUploadedDungeon = 0;
constexpr size_t kUploadedTop = 1;

// What lives for the run: the player's entries, the top rankers and the requests, which run on
// the session object that made them and are made again for a new one.
struct RankingState {
    // Empty for a type until its first result arrives, which CheckRankingUpdateNoti relies on to
    // stay quiet the first time.
    std::array<std::optional<MyRankingElement>, kTypes> current;
    std::shared_ptr<const framework::ZrJson> topRankersInfo;
    // Built from topRankersInfo on demand, except that HandleRaidRankingResult fills the raid's
    // directly. An empty list counts as not built yet.
    std::array<RankingModel::Rankers, kTypes> rankerInfos;
    RankerStatCache statCache;
    engine::Ref<engine::Behaviour> requestOwner;
    std::unique_ptr<framework::LazyRequest> upload;
    std::unique_ptr<framework::LazyRequest> topRankers;
    std::unique_ptr<framework::LazyRequest> rankerStat;
    engine::Ref<engine::Behaviour> periodicOwner;
    engine::RoutineHandle periodic;
    int32_t runningPeriodicPosts = 0;
};

RankingState& State() {
    static RankingState state;
    return state;
}

size_t Index(RankingType type) {
    return static_cast<size_t>(type);
}

// The requests on the live session object; false without one.
bool PrepareRequests() {
    RankingState& state = State();
    if (!framework::SubServer::HasInstance()) {
        return false;
    }
    framework::SubServer* session = framework::SubServer::Instance();
    if (session == nullptr) {
        return false;
    }
    // Only a change of session remakes the requests. Remaking them on each call would lose the
    // interval each of them keeps between tries.
    if (state.requestOwner.Get() != session) {
        state.requestOwner = engine::Ref<engine::Behaviour>(session);
        state.upload =
            std::make_unique<framework::LazyRequest>(session, RankingModel::UploadScoreRequestInterval, true);
        state.topRankers =
            std::make_unique<framework::LazyRequest>(session, RankingModel::TopRankersRequestInterval, true);
        state.rankerStat =
            std::make_unique<framework::LazyRequest>(session, RankingModel::RankerStatRequestInterval, true);
    }
    return true;
}

framework::SecValueInt64& Uploaded(size_t which) {
    return CommonStatus::Instance().RankingUploadedScore[which];
}

RankingModel::Rankers ObjectsOf(const framework::ZrJson::List* list) {
    RankingModel::Rankers rankers;
    if (list == nullptr) {
        return rankers;
    }
    for (const framework::ZrJson::Value& item : *list) {
        const auto* object = std::get_if<std::shared_ptr<const framework::ZrJson>>(&item.data);
        // An entry that is no object stays as null to keep the later ones in place, so users of
        // the list must test each element.
        rankers.push_back(object != nullptr ? *object : nullptr);
    }
    return rankers;
}

std::shared_ptr<engine::HttpOperation> RankerQuery(const std::string& api,
                                                   std::vector<std::pair<std::string, std::string>> extra) {
    std::vector<std::pair<std::string, std::string>> params{{"uuid", framework::Util::GetUniqueID()},
                                                            {"locale", framework::RequestIdentity::Locale()}};
    for (auto& pair : extra) {
        params.push_back(std::move(pair));
    }
    engine::HttpRequest request;
    request.url = framework::SubServer::URL(api, params);
    return engine::HttpClient::Shared().Send(std::move(request));
}

}  // namespace

std::optional<std::string> RankerStatCache::Get(int32_t uid) const {
    const auto time = m_cachedTime.find(uid);
    const auto text = m_cache.find(uid);
    // Both maps must know the uid, and an entry exactly MaxAge old is already too old.
    if (time == m_cachedTime.end() || text == m_cache.end() ||
        engine::Time::RealtimeSinceStartup() - time->second >= MaxAge) {
        return std::nullopt;
    }
    return text->second;
}

void RankerStatCache::Set(int32_t uid, std::string text) {
    m_cachedTime[uid] = engine::Time::RealtimeSinceStartup();
    m_cache[uid] = std::move(text);
}

void RankerStatCache::Clear() {
    // The times stay behind, but Get finds no text for them and returns none; Set overwrites them.
    m_cache.clear();
}

std::string RankingModel::Key(RankingType type) {
    switch (type) {
        case RankingType::Dungeon:
            return "dungeon";
        case RankingType::ChallengeTower:
            return "top";
        case RankingType::Raid:
            return "raid";
        default:
            return "";
    }
}

int64_t RankingModel::Score(RankingType type) {
    const CommonStatus& status = CommonStatus::Instance();
    switch (type) {
        case RankingType::Dungeon:
            // A stored floor of 41 scores 42. Widening before the addition keeps the largest
            // 32-bit floor from overflowing.
            return int64_t{status.DungeonFloor.Value()} + 1;
        case RankingType::ChallengeTower:
            return int64_t{status.TowerFloor.Value()} + 1;
        default:
            // Zero means no local score; HandleScoreResult then takes the server's.
            return 0;
    }
}

const std::optional<MyRankingElement>& RankingModel::MyRanking(RankingType type) {
    static const std::optional<MyRankingElement> none;
    const size_t index = Index(type);
    return index < kTypes ? State().current[index] : none;
}

void RankingModel::PostRanking(std::function<void()> succeeded) {
    if (framework::SubServer::SlackLogURL.value_or("").empty()) {
        return;
    }
    framework::DataManagerCore* data = framework::DataManagerCore::Current();
    // The save must be loaded before the floors and uploaded scores are read below. The requests
    // are prepared last, once the other conditions hold.
    if (data == nullptr || !data->IsLoadCompleted() || !PrepareRequests()) {
        return;
    }
    const int64_t dungeon = Score(RankingType::Dungeon);
    const int64_t top = Score(RankingType::ChallengeTower);
    // Strictly greater: with 42 already uploaded, a score of 42 is not sent again, while 43 is.
    const bool sendDungeon = dungeon > Uploaded(kUploadedDungeon).Value();
    const bool sendTop = top > Uploaded(kUploadedTop).Value();
    if (!sendDungeon && !sendTop) {
        return;
    }
    const std::string url = framework::SubServer::URL("ranking") + "/";
    // A timed-out attempt may be answered by its retry as well: the callback runs once.
    auto pending = std::make_shared<std::function<void()>>(std::move(succeeded));
    State().upload->TryRequest(
        [url, dungeon, top, sendDungeon, sendTop] {
            framework::PostParameter param;
            param.AddResourceInfo();
            param.addValue("score", [&](framework::JsonWriter& writer) {
                writer.WriteStartObject();
                if (sendDungeon) {
                    writer.WritePropertyName("dungeon");
                    writer.WriteValue(dungeon);
                }
                if (sendTop) {
                    writer.WritePropertyName("top");
                    writer.WriteValue(top);
                }
                writer.WriteEndObject();
            });
            param.addValue("locale", framework::RequestIdentity::Locale());
            // The summary is gathered when the request is built, whereas the scores were fixed
            // when PostRanking was called.
            param.addValue("info", HeroSerializer::Serialize());
            return framework::MakeSessionPost(url, param);
        },
        [dungeon, top, sendDungeon, sendTop, pending](framework::LazyRequest::Answer reply,
                                                      framework::LazyRequest::Result result) {
            // A failure leaves the uploaded scores alone, so a later post tries them again.
            if (result != framework::LazyRequest::Result::Success || !reply ||
                reply->GetInt32("result") != 0) {
                return;
            }
            // The function runs before this call returns, so capturing by reference is enough. It
            // is not called when the reply has no ranking object, and nothing is then marked as
            // uploaded.
            HandleScoreResult(reply.get(), [&](bool accepted) {
                if (!accepted) {
                    return;
                }
                // Only what the server accepted counts as uploaded.
                if (sendDungeon) {
                    // The value that was sent, not the current one: if the player reaches 43 while
                    // 42 is under way, 43 still goes out with a later post.
                    Uploaded(kUploadedDungeon).SetValue(dungeon);
                }
                if (sendTop) {
                    Uploaded(kUploadedTop).SetValue(top);
                }
                if (*pending) {
                    // Taken out before the call, so a second answer finds nothing left to run.
                    std::function<void()> callback = std::move(*pending);
                    *pending = nullptr;
                    callback();
                }
            });
        });
}

void RankingModel::StartPeriodicPost(engine::Behaviour& session) {
    RankingState& state = State();
    // A repeated call for the same session keeps the loop that is running, so there are not two of
    // them posting side by side.
    if (state.periodicOwner.Get() == &session && state.periodic.IsRunning()) {
        return;
    }
    state.periodicOwner = engine::Ref<engine::Behaviour>(&session);
    state.periodic = session.StartRoutine(PeriodicPostRank());
}

engine::Routine RankingModel::PeriodicPostRank() {
    // Counts itself for as long as its frame lives (a stopped routine is destroyed).
    struct Running {
        Running() { ++State().runningPeriodicPosts; }
        ~Running() { --State().runningPeriodicPosts; }
        // A copy would lower the count a second time when destroyed.
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running;
    for (;;) {
        PostRanking();
        co_await engine::WaitForSeconds{PeriodicPostInterval};
    }
}

std::string RankingModel::GetScoreJsonString() {
    const int64_t dungeon = Score(RankingType::Dungeon);
    const int64_t top = Score(RankingType::ChallengeTower);
    // Building the text already marks both scores as uploaded, so PostRanking sends nothing more
    // until a floor rises. Floors 41 and 7 give {"dungeon":42,"top":8}.
    Uploaded(kUploadedDungeon).SetValue(dungeon);
    Uploaded(kUploadedTop).SetValue(top);
    return "{\"dungeon\":" + std::to_string(dungeon) + ",\"top\":" + std::to_string(top) + "}";
}

void RankingModel::HandleScoreResult(const framework::ZrJson* reply, const std::function<void(bool)>& cb) {
    if (reply == nullptr) {
        return;
    }
    if (reply->HasKey("ranking")) {
        if (std::shared_ptr<const framework::ZrJson> ranking = reply->GetJson("ranking")) {
            for (size_t index = 0; index < kTypes; ++index) {
                const auto type = static_cast<RankingType>(index);
                if (!ranking->HasKey(Key(type))) {
                    continue;
                }
                std::shared_ptr<const framework::ZrJson> entry = ranking->GetJson(Key(type));
                if (!entry) {
                    continue;
                }
                MyRankingElement element;
                element.Type = type;
                element.m_score = Score(type);
                // Holds for the raid, for which Score knows no local value. For the dungeon and
                // the tower a local score wins over the server's.
                if (element.m_score == 0) {
                    element.m_score = entry->GetInt64("score");
                }
                element.Ranking = entry->GetInt32("rank");
                element.Ratio = entry->GetString("ratio");
                SetRanking(std::move(element));
            }
            // Called once after the loop, even if no type had an entry, and only ever with true; a
            // reply without a ranking object skips it.
            if (cb) {
                cb(true);
            }
        }
    }
    // Outside the test above, because a reply can bring rankers without the player's own ranking.
    HandleTopRankers(reply);
}

bool RankingModel::HandleTopRankers(const framework::ZrJson* reply) {
    if (reply == nullptr || !reply->HasKey("rankers")) {
        return false;
    }
    std::shared_ptr<const framework::ZrJson> rankers = reply->GetJson("rankers");
    if (!rankers) {
        return false;
    }
    RankingState& state = State();
    state.topRankersInfo = rankers;
    for (size_t index = 0; index < kTypes; ++index) {
        if (rankers->HasKey(Key(static_cast<RankingType>(index)))) {
            // Drops only the lists the new object replaces, so that GetRankers rebuilds them. A
            // raid list set by HandleRaidRankingResult stays when the object has no raid key.
            state.rankerInfos[index].clear();
        }
    }
    return true;
}

void RankingModel::HandleRaidRankingResult(const framework::ZrJson& reply) {
    MyRankingElement element;
    element.Type = RankingType::Raid;
    element.m_score = reply.GetInt64("score");
    element.Ranking = reply.GetInt32("ranking");
    element.Ratio = reply.GetString("ratio");
    SetRanking(std::move(element));
    State().rankerInfos[Index(RankingType::Raid)] = ObjectsOf(reply.GetList("rankers").get());
}

std::optional<RankingModel::Rankers> RankingModel::GetRankers(RankingType type) {
    RankingState& state = State();
    const size_t index = Index(type);
    if (!state.topRankersInfo || index >= kTypes) {
        return std::nullopt;
    }
    Rankers& list = state.rankerInfos[index];
    if (list.empty()) {
        list = ObjectsOf(state.topRankersInfo->GetList(Key(type)).get());
    }
    return list;
}

void RankingModel::RequestTopRankers(std::function<void(bool)> cb) {
    if (!PrepareRequests()) {
        cb(false);
        return;
    }
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(cb));
    const bool tried = State().topRankers->TryRequest(
        [] { return RankerQuery("ranking/top", {}); },
        [pending](framework::LazyRequest::Answer reply, framework::LazyRequest::Result) {
            if (*pending) {
                std::function<void(bool)> callback = std::move(*pending);
                *pending = nullptr;
                callback(HandleTopRankers(reply.get()));
            }
        });
    // A refused try reports true, and the caller goes on with whatever lists an earlier reply
    // left. Testing pending skips this if an answer has already run the callback.
    if (!tried && *pending) {
        (*pending)(true);
    }
}

void RankingModel::RequestRankerStat(int32_t uid, std::function<void(std::optional<HeroSerializer>)> cb) {
    if (std::optional<std::string> cached = StatCache().Get(uid)) {
        cb(HeroSerializer(*cached));
        return;
    }
    if (!PrepareRequests()) {
        cb(std::nullopt);
        return;
    }
    auto pending = std::make_shared<std::function<void(std::optional<HeroSerializer>)>>(std::move(cb));
    const bool tried = State().rankerStat->TryRequest(
        [uid] {
            return RankerQuery("ranking/stat", {{"target", std::to_string(uid)}});
        },
        [uid, pending](framework::LazyRequest::Answer reply, framework::LazyRequest::Result result) {
            if (!*pending) {
                return;
            }
            std::function<void(std::optional<HeroSerializer>)> callback = std::move(*pending);
            *pending = nullptr;
            // Failures are not cached, so the next request for this uid can ask the server again.
            if (result != framework::LazyRequest::Result::Success || !reply ||
                reply->GetInt32("result") != 0) {
                callback(std::nullopt);
                return;
            }
            std::string info = reply->GetString("info");
            // Cached before the callback runs, so a callback that asks for the same uid again is
            // served from here.
            StatCache().Set(uid, info);
            callback(HeroSerializer(info));
        });
    // Unlike for the top rankers, there is no earlier result to fall back on, so a refused try
    // reports no stat.
    if (!tried && *pending) {
        (*pending)(std::nullopt);
    }
}

int32_t RankingModel::RunningPeriodicPosts() {
    return State().runningPeriodicPosts;
}

RankerStatCache& RankingModel::StatCache() {
    return State().statCache;
}

void RankingModel::ResetRun() {
    RankingState& state = State();
    if (engine::Behaviour* owner = state.periodicOwner.Get()) {
        // Has to come before the state is replaced, since the handle lives in it.
        owner->StopRoutine(state.periodic);
    }
    // Frames still alive lower the count when they are destroyed; starting again from 0 would take
    // it to -1.
    const int32_t running = state.runningPeriodicPosts;
    state = RankingState{};
    state.runningPeriodicPosts = running;
}

// entry.Type serves as an array index, so it must be below NumberOfTypes. The comparison has to
// run before the assignment, which overwrites the old rank.
void RankingModel::SetRanking(MyRankingElement entry) {
    std::optional<MyRankingElement>& current = State().current[Index(entry.Type)];
    CheckRankingUpdateNoti(entry.Type, current, entry);
    current = std::move(entry);
}

void RankingModel::CheckRankingUpdateNoti(RankingType type, const std::optional<MyRankingElement>& from,
                                          const MyRankingElement& to) {
    if (!framework::SocialManager::SignedIn) {
        return;
    }
    // Positive for a climb: from rank 50 to 42 gives 8. Without an earlier entry the difference is
    // 0 and no banner follows.
    const int32_t diff = (from ? from->Ranking : to.Ranking) - to.Ranking;
    if (diff == 0) {
        return;
    }
    const ScreenStage screen = ScreenPort::Current().CurrentScreen();
    RankingPort& banners = RankingPort::Current();
    // A change is announced only on the screen of its own mode. Elsewhere it is not made up for
    // later, as SetRanking stores the new rank either way.
    switch (type) {
        case RankingType::Dungeon:
            if (screen == ScreenStage::Dungeon) {
                banners.ShowDungeonRankingUpdate(to.Ranking, diff);
            }
            break;
        case RankingType::ChallengeTower:
            if (screen == ScreenStage::ChallengeTower) {
                banners.KeepTowerRankingUpdate(to.Ranking, diff);
            }
            break;
        case RankingType::Raid:
            if (screen == ScreenStage::WorldRaid) {
                banners.KeepRaidRankingUpdate(to.Ranking, diff);
            }
            break;
        default:
            break;
    }
}

}  // namespace game
