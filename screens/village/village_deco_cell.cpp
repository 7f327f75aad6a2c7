/*
 * Draws one decoration slot from its layer's table and tells whether the village's editing state
 * concerns that layer. Set looks the slot up and shows, sizes or hides the image, while the three
 * state queries compare the village's shared current state with a number worked out from the
 * layer.
 */
#include "screens/village/village_deco_cell.h"

#include "game/town/decoration_data.h"
#include "game/town/decoration_status.h"
#include "screens/village/village_view.h"

namespace screens {

namespace {

using States = VillageViewController::States;

game::DecoIndexWrapper& Slots(VillageDecoCell::Layer layer) {
    switch (layer) {
        case VillageDecoCell::Layer::Back:
            return game::DecorationStatus::Back();
        case VillageDecoCell::Layer::Sky:
            return game::DecorationStatus::Sky();
        case VillageDecoCell::Layer::Front:
            break;
    }
    return game::DecorationStatus::Front();
}

// The place, edit and sell states of a layer are three in a row, from the place state.
States FirstStateOf(VillageDecoCell::Layer layer) {
    // This relies on the numeric order of both enums: Front gives 1, Back 4 and Sky 7. Reordering
    // either enum would make the three queries answer for the wrong layer.
    return static_cast<States>(1 + 3 * static_cast<int32_t>(layer));
}

}  // namespace

void VillageDecoCell::Set(int32_t slot) {
    m_slot = slot;
    if (!Image) {
        return;
    }
    const game::DecorationDataRow* row = Slots(DecoLayer).Get(slot);
    if (row == nullptr) {
        Image->gameObject()->SetActive(false);
        return;
    }
    Image->gameObject()->SetActive(true);
    Image->SetSprite(kAtlas, row->SpriteName);
    // A wide decoration reaches over the slots it covers, from its first one.
    const int32_t size = row->Size > 0 ? row->Size : 1;
    // The image's x is its centre, so it moves by half the extra width to keep its left edge on
    // the first slot. With size 3 and slots of 74, it shifts by 74 and becomes 222 wide.
    Image->transform()->SetLocalPosition({static_cast<float>((size - 1) * SlotWidth) / 2.0f, 0.0f, 0.0f});
    Image->SetDimensions(SlotWidth * size, Image->Height());
}

bool VillageDecoCell::IsPlacingDecoration() const {
    return VillageViewController::CurrentState() == FirstStateOf(DecoLayer);
}

bool VillageDecoCell::IsEditingDecoration() const {
    return static_cast<int32_t>(VillageViewController::CurrentState()) ==
           static_cast<int32_t>(FirstStateOf(DecoLayer)) + 1;
}

bool VillageDecoCell::IsSellingDecoration() const {
    return static_cast<int32_t>(VillageViewController::CurrentState()) ==
           static_cast<int32_t>(FirstStateOf(DecoLayer)) + 2;
}

}  // namespace screens
