#pragma once
// The cheat popup of a developer build: five buttons, each granting a large amount at once
// through the economy and the item models, again on every tap (items even past a full
// inventory). The main menu's cheat control opens it once the tutorial has finished; only a
// developer build has that control and links this popup (its template registers with the popup
// registry at start-up, so the player's program refuses the kind).

#include "ui/popup/popup_base.h"

namespace devtools {

class CheatPopup : public ui::PopupBase {
public:
    static constexpr int64_t kGold = 1'000'000;
    static constexpr int64_t kGems = 10'000;
    static constexpr int64_t kSoulStones = 10'000;
    static constexpr int kRunes = 100;
    static constexpr int kEquipment = 100;

    void OnTouchGold();
    void OnTouchGem();
    void OnTouchSoul();
    // kRunes runes, each of RuneModel::Make.
    void OnTouchRune();
    // kEquipment pieces, each of EquipmentModel::Make.
    void OnTouchEquip();

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace devtools
