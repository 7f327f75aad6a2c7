#pragma once
// The raid entry: the choice of a ticket multiplier (x1, x2, x10) before a raid battle, and the
// repeat switch. No screen opens it (the lobby's challenge enters at x1 itself): Show only
// marks it wanted. A multiplier whose tickets are there starts the battle through the screen
// changes; without them the toast "NotEnoughTicket" shows and nothing starts.

#include <array>
#include <cstdint>

#include "engine/scene/game_object.h"
#include "ui/popup/popup_base.h"
#include "ui/widgets/zr_check_box.h"

namespace ui {

class RaidBattleEnterPopup : public PopupBase {
public:
    // Each multiplier's two faces: entry 0 shown while it can be chosen, entry 1 while not.
    using Availabilities = std::array<engine::Ref<engine::GameObject>, 2>;

    engine::Ref<ZrCheckBox> RepeatCheckbox;
    Availabilities X1Availabilities;
    Availabilities X2Availabilities;
    Availabilities X10Availabilities;

    static RaidBattleEnterPopup* Instance() { return s_instance.Get(); }
    static bool IsShowing() { return s_wanted; }
    // Marks the popup wanted; it makes none.
    static void Show();
    // Closes the open one at once, without its closing animation.
    static void Close();

    void StartPopup() override;
    void ClosePopup() override;
    void OnTouchX1() { Enter(1); }
    void OnTouchX2() { Enter(2); }
    void OnTouchX10() { Enter(10); }

    static void BuildTemplate(engine::GameObject& root);

private:
    static void Enter(int32_t multiplier);

    static inline engine::Ref<RaidBattleEnterPopup> s_instance;
    static inline bool s_wanted = false;
};

}  // namespace ui
