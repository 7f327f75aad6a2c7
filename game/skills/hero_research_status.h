#pragma once
// The saved research of the heroes: the research level of each of the 65 heroes and of the
// captain, the researches under way and the server second of the last update.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "framework/values/sec_value_float.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "game/core/saved_record.h"
#include "game/units/hero_status.h"

namespace game {

// One research under way.
class HeroResearchProgress {
public:
    HeroResearchProgress() = default;
    explicit HeroResearchProgress(int32_t targetHeroIndex, float remainTime = 0.0f)
        : TargetHeroIndex(targetHeroIndex), RemainTime(remainTime) {}

    // Counts a frame off the remaining time (never below 0); true on the step that reaches 0.
    // A progress with no time left does not run.
    bool Update(float delta);

    framework::SecValueInt32 TargetHeroIndex;
    framework::SecValueFloat RemainTime;
};

class HeroResearchStatus : public SavedRecord<HeroResearchStatus> {
public:
    static constexpr uint32_t Signature = 0x61ACB072u;
    static constexpr int32_t CurrentVersion = 0;

    void Initialize() override;

    // The research level of a hero index (the captain's for 1000); 0 for an unknown index.
    int32_t GetLevel(int32_t heroIndex) const;
    void SetLevel(int32_t heroIndex, int32_t level);

    // The running research of a hero index, or none.
    HeroResearchProgress* FindResearch(int32_t heroIndex);
    // Stores a research under its hero index, replacing the one there.
    void SetResearch(const HeroResearchProgress& progress);
    void RemoveResearch(int32_t heroIndex);
    // Once a frame with the real frame time: adds the server-clock time that passed since the
    // last update when it is 3 s or more (the game was closed, or frames stood still), steps
    // every running research and raises the level of each that finishes.
    void Update(float delta);
    void Update(float delta, std::optional<int64_t> serverSecond);

    template <typename Io>
    void Transfer(Io& io, int32_t /*version*/) {
        io.I64(m_lastNetworkTime);
        io.I32(m_captainResearchLevel);
        for (framework::SecValueInt32& level : ResearchLevels) {
            io.I32(level);
        }
        const int32_t count = io.Count(static_cast<int32_t>(ResearchProgress.size()), 8, "Research progress");
        if constexpr (Io::Loading) {
            ResearchProgress.clear();
            for (int32_t i = 0; i < count; ++i) {
                int32_t heroIndex = 0;
                int32_t seconds = 0;
                io.Int(heroIndex);
                io.Int(seconds);
                ResearchProgress.insert_or_assign(
                    heroIndex, HeroResearchProgress(heroIndex, static_cast<float>(seconds)));
            }
        } else {
            for (const auto& [heroIndex, progress] : ResearchProgress) {
                io.Int(heroIndex);
                // Whole seconds, rounded half up.
                io.Int(static_cast<int32_t>(progress.RemainTime.Value() + 0.5f));
            }
        }
    }

    std::vector<framework::SecValueInt32> ResearchLevels;
    std::map<int32_t, HeroResearchProgress> ResearchProgress;
    framework::SecValueInt64 m_lastNetworkTime;
    framework::SecValueInt32 m_captainResearchLevel;
};

}  // namespace game
