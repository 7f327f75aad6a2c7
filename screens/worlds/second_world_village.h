#pragma once
// The second world's villages, one per row of "Data/Hell": each shows its number, its picture,
// the pet pieces a win pays and its flag. A won village rests for its stage's waiting time: its
// picture darkens ("_d"), its flag turns, and its number label counts the rest down "mm:ss"; on
// the first fixed step after the rest it is open again. Tapped, an open village asks (with the
// repeat switch) and enters its battle through the screen changer; a resting one, or any while a
// battle runs or no server clock is known, answers "TryABitLater". The cleared counter shows
// the villages at rest against all of them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace screens {

class SecondWorldVillage : public engine::Behaviour {
public:
    static constexpr const char* kRestingFlag = "ui_flag_12";
    static constexpr const char* kDarkSuffix = "_d";

    engine::Ref<engine::Sprite> FlagImage;
    engine::Ref<engine::Sprite> VillageImage;
    engine::Ref<engine::Sprite> RewardImage;
    engine::Ref<engine::Label> Stage;
    engine::Ref<engine::Label> RewardAmount;
    // Set while the map's question is open: a second one is not asked.
    std::shared_ptr<bool> asking = std::make_shared<bool>(false);

    // now: the server second, none without a clock (then no village counts as resting).
    void SetStage(int32_t stage, std::optional<int64_t> now);
    // Turns to rest or back to open as the clock says, and counts the rest down.
    void UpdateData();
    // The village's rest read again (after a win); shown at once when it rests.
    void Cleared();
    void OnTouch();

    int32_t StageIndex() const { return m_stage; }
    bool AtRest() const { return m_needTimeUpdate; }

protected:
    void FixedUpdate() override { UpdateData(); }

private:
    // The server second the village's rest ends, as its saved entry says; none without one.
    std::optional<int64_t> m_waitUntil;
    int32_t m_stage = 0;
    bool m_needTimeUpdate = false;
    std::string m_flagImageName;
};

class SecondWorldVillages : public engine::Behaviour {
public:
    // Index = stage.
    std::vector<engine::Ref<SecondWorldVillage>> Flags;

    // Makes count villages on the map (once) and numbers them in their order, as the clock says.
    void Build(int32_t count);
    void Collect();
    SecondWorldVillage* Of(int32_t stage) const;
};

class SecondWorldClearedStages : public engine::Behaviour {
public:
    engine::Ref<engine::Label> Stages;
    engine::Ref<SecondWorldVillages> Villages;

    static SecondWorldClearedStages* Instance();
    // Refreshes the counter, if one was shown.
    static void UpdateInfos();
    // "{0}/{1}": the villages resting now of all; none rest without a clock.
    void UpdateData();

protected:
    void Awake() override;
};

}  // namespace screens
