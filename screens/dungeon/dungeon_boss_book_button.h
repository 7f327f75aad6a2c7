#pragma once
// The boss booking button of the dungeon: below the boss floor it reads "NotOpened" (a tap only
// tells the floor needed); from there it counts the boss's cool-down down and, once none is
// left, lets the player book the boss for the dungeon's next monster change, or take the booking
// back. A boss stage switches it off; after it the booking follows the dungeon's (which the boss
// stage cleared), so the next booking takes one tap.

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/text/translatable.h"

namespace screens {

class DungeonBossBookButton : public engine::Behaviour, public framework::ITranslatable {
public:
    // Set in the scene.
    engine::Ref<engine::Label> RemainTime;
    engine::Ref<engine::Button> Collider;
    engine::Ref<engine::GameObject> BossEnabledEffect;

    // The button's action.
    void BookChanged();
    // The boss stage starts (no booking during it) and ends.
    void EnterBossBattle();
    void ExitBossBattle();
    // Once the floor is reached: the "CanBook" look for the current availability.
    void UpdateState();
    // One fixed step's redraw of the label.
    void Refresh();
    void ApplyTranslate() override;

    bool FloorExceeded() const { return m_bFloorExceed; }
    bool IsBooked() const { return m_isBooked; }

    // "{0:D2} : {1:D2}", minutes and seconds.
    static std::string CountdownText(int64_t seconds);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void SetLabel(const std::string& text);

    bool m_bFloorExceed = false;
    bool m_bCanBook = false;
    bool m_isBooked = false;
    int32_t m_translatorId = -1;
};

}  // namespace screens
