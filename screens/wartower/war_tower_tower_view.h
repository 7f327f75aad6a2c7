#pragma once
// One of the war tower's five towers, one per hero tier: the two floors the player may choose
// (the last one cleared and the next; a tier with nothing cleared greys its second slot and
// keeps it from taps, and so does a finished tier, which offers its last floor again) and the
// tier's countdown: its cool-down while tries are left, the wait for the next day once they are
// spent, nothing without a cool-down or without a server clock. The countdown is written in Set
// and on every fixed step while the lobby shows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace screens {

class WarTowerTowerView : public engine::Behaviour {
public:
    static constexpr int32_t kSlots = 2;

    engine::Ref<engine::Sprite> FloorImage1;
    engine::Ref<engine::Sprite> FloorImage2;
    engine::Ref<engine::Label> FloorLabel1;
    engine::Ref<engine::Label> FloorLabel2;
    engine::Ref<engine::Label> FloorTitle1;
    engine::Ref<engine::Label> FloorTitle2;
    // Every one shows the same countdown.
    std::vector<engine::Ref<engine::Label>> RemainTime;
    engine::Ref<engine::BoxCollider> Floor2Collider;

    void Set(int32_t tier);
    void OnTouchFloor1() { OnTouchFloor(m_curFloor[0]); }
    void OnTouchFloor2() { OnTouchFloor(m_curFloor[1]); }
    void OnTouchFloor(int32_t floor);
    // "ChallengeAgain" for a retry, else "ChallengeRaid".
    static std::string GetLabelTitle(bool isRetry);

    int32_t Tier() const { return m_tier; }
    // The 0-based floors of the two slots.
    const std::array<int32_t, kSlots>& Floors() const { return m_curFloor; }

protected:
    void FixedUpdate() override { RefreshCountdown(); }

private:
    void RefreshCountdown();
    void ShowRemainTime(const std::string* text);

    int32_t m_tier = 0;
    std::array<int32_t, kSlots> m_curFloor{};
};

}  // namespace screens
