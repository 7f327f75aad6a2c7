#pragma once
// The session server's rankings: the dungeon floor, the challenge-tower floor and the world raid
// score. The model uploads the dungeon and tower scores when they have risen (at most once a
// minute: after floor clears, tower wins and every 300 s from the sign-in on), keeps the
// player's rank in each ranking and the top rankers the server reports, fetches another
// ranker's heroes for display and raises a rank-change banner when the player's rank moves.
// The raid's score travels with the raid's own post, whose reply feeds the raid ranking here.
//
// The requests run on the server session's object; nothing is saved here but the uploaded
// scores, which are the player record's.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"
#include "framework/json/zr_json.h"
#include "game/battle/common/hero_serializer.h"
#include "game/battle/common/ranking_type.h"

namespace engine {
class Behaviour;
}

namespace game {

// Other rankers' summaries, each kept for an hour of real time.
class RankerStatCache {
public:
    static constexpr double MaxAge = 3600.0;

    std::optional<std::string> Get(int32_t uid) const;
    void Set(int32_t uid, std::string text);
    void Clear();

private:
    std::unordered_map<int32_t, double> m_cachedTime;
    std::unordered_map<int32_t, std::string> m_cache;
};

class RankingModel {
public:
    static constexpr int32_t TopRankersRequestInterval = 900000;
    static constexpr int32_t UploadScoreRequestInterval = 60000;
    static constexpr int32_t RankerStatRequestInterval = 500;
    static constexpr float PeriodicPostInterval = 300.0f;

    using Rankers = std::vector<std::shared_ptr<const framework::ZrJson>>;

    // "dungeon", "top", "raid"; "" for any other value.
    static std::string Key(RankingType type);
    // The local score: the floor reached (counted from 1) for the dungeon and the tower, 0 for
    // the raid.
    static int64_t Score(RankingType type);
    static const std::optional<MyRankingElement>& MyRanking(RankingType type);

    // Uploads the scores that rose above their uploaded values; succeeded runs once the server
    // took them. Nothing is sent before the sign-in brought the log channel and the page has
    // loaded, while an upload runs, or within a minute of the last one.
    static void PostRanking(std::function<void()> succeeded = nullptr);
    // Keeps one periodic post running on the session object, however often it signs in.
    static void StartPeriodicPost(engine::Behaviour& session);
    // Periodic posts running now (on any session object).
    static int32_t RunningPeriodicPosts();
    // {"dungeon": .., "top": ..} for the sign-in, which sends the scores itself: they count as
    // uploaded from here on.
    static std::string GetScoreJsonString();
    static void HandleScoreResult(const framework::ZrJson* reply, const std::function<void(bool)>& cb);
    static bool HandleTopRankers(const framework::ZrJson* reply);
    static void HandleRaidRankingResult(const framework::ZrJson& reply);
    // None before any ranking reply; an entry is none when the server sent something other than
    // an object.
    static std::optional<Rankers> GetRankers(RankingType type);
    static void RequestTopRankers(std::function<void(bool)> cb);
    // Another ranker's heroes, or none.
    static void RequestRankerStat(int32_t uid, std::function<void(std::optional<HeroSerializer>)> cb);
    static RankerStatCache& StatCache();

    // Forgets every entry, list, request and routine (a new run).
    static void ResetRun();

private:
    static void CheckRankingUpdateNoti(RankingType type, const std::optional<MyRankingElement>& from,
                                       const MyRankingElement& to);
    static void SetRanking(MyRankingElement entry);
    static engine::Routine PeriodicPostRank();
};

}  // namespace game
