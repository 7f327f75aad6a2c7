#pragma once
// What the item popups share beyond their kinds: the inventory size text, the purchase of more
// slots (the price question, then the soul stones paid and the slots added), a list raised over
// its popup, a touchable item place and a button's reward line.

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "framework/values/sec_value_int32.h"
#include "game/balance/common_header_items.h"
#include "ui/list/reuse_grid.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_base.h"

namespace ui::item_space {

// The part shown or hidden, and the label's text; nothing for a part the template lacks.
inline void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}
inline void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// "[FF0000]50[-]/50" while full, white otherwise.
std::string SizeText(int items, int32_t size, bool full);

// Asks whether to pay the inventory's price for its increase; a yes pays it, adds the slots to the
// size sizeOf gives and runs after. The caller has tested the price is affordable.
void AskBuy(const game::ItemInventoryConstants& constants, framework::SecValueInt32& (*sizeOf)(),
            std::function<void()> after);

// After the base set-up, on screens narrower than 1.77: the panel's anchors widened and the window
// scaled (narrowScale below 1.6, middleScale from there).
void AdaptToScreen(PopupBase& popup, float narrowScale, float middleScale);

// The list's panel a step above its popup's panel.
void RaiseList(UIReuseGrid& grid, const PopupBase& popup, int step);

// The place's frame ("Frame" under the object) takes touches, forwarding drags to its list.
void MakeTouchable(engine::GameObject& place, std::function<void()> touch, const std::string& handlerName);

// The lower line of a bar button: a resource icon and an amount; the caption moves up.
engine::Label* RewardLine(engine::GameObject* button, const std::string& name, const std::string& icon,
                          const dialog::FaceLook& look);

}  // namespace ui::item_space
