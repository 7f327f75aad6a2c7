/*
 * Helpers for the item popups: the slot count text, buying more slots, and small adjustments to
 * objects that are already built. They keep no state of their own, and several quietly do nothing
 * when a part they look for is missing.
 */
#include "ui/units/item_space.h"

#include <optional>

#include "engine/text/format.h"
#include "engine/ui/panel.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "ui/list/reuse_scroll_view.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/units/hub_popup.h"
#include "ui/units/unit_popup_layout.h"
#include "ui/widgets/zr_button.h"

namespace ui::item_space {

namespace {

constexpr const char* kFull = "FF0000";
constexpr const char* kNotFull = "FFFFFF";
constexpr int kIconSize = 24;
constexpr float kNarrowRatio = 1.6f;

}  // namespace

std::string SizeText(int items, int32_t size, bool full) {
    return engine::Format("[{2}]{0}[-]/{1}", items, size, full ? kFull : kNotFull);
}

void AskBuy(const game::ItemInventoryConstants& constants, framework::SecValueInt32& (*sizeOf)(),
            std::function<void()> after) {
    // Unit and price are copied before asking, so the answer does not rely on constants still
    // being there. The size is fetched through sizeOf only once the player agrees, and after runs
    // last, when it can already read the new size.
    const int32_t unit = constants.InventoryIncreaseUnit.Value();
    game::ZrResource price = constants.InventoryIncreasePrice.Clone();
    const std::string amount = "[FF0000]" + framework::Util::ToAmountString(unit) + "[-]";
    AskWithPricePopup::Show(
        framework::TextManager::Get("AskInventoryPurchase", {amount}), price,
        [price, unit, sizeOf, after = std::move(after)]() mutable {
            price.Consume();
            sizeOf().Add(unit);
            if (after) {
                after();
            }
        },
        false);
}

void AdaptToScreen(PopupBase& popup, float narrowScale, float middleScale) {
    const std::optional<float> ratio = HubPopup::ScreenRatio();
    // An unknown ratio leaves the popup as it is. A ratio of 1.5 takes narrowScale; exactly 1.6
    // already takes middleScale.
    if (ratio && *ratio < HubPopup::kWideRatio) {
        HubPopup::Widen(popup, *ratio < kNarrowRatio ? narrowScale : middleScale, true);
    }
}

void RaiseList(UIReuseGrid& grid, const PopupBase& popup, int step) {
    engine::Panel* own = popup.GetPanel();
    engine::Panel* list = grid.m_ReuseScrollView
                              ? grid.m_ReuseScrollView->gameObject()->GetComponent<engine::Panel>()
                              : nullptr;
    // The depth is read once, so the popup's own depth has to be settled first.
    if (own != nullptr && list != nullptr) {
        list->SetDepth(own->Depth() + step);
    }
}

void MakeTouchable(engine::GameObject& place, std::function<void()> touch, const std::string& handlerName) {
    // Looked up by name: renaming the child would leave the place untouchable with no error. Each
    // call adds another button, so call it once per place.
    engine::Transform* frame = place.transform()->Find("Frame");
    if (frame == nullptr) {
        return;
    }
    auto* button = frame->gameObject()->AddComponent<ZrButton>();
    button->onClick.Add(std::move(touch), handlerName);
    frame->gameObject()->AddComponent<UIReuseDragScrollView>();
}

engine::Label* RewardLine(engine::GameObject* button, const std::string& name, const std::string& icon,
                          const dialog::FaceLook& look) {
    const float lineY = -static_cast<float>(look.height) / 4.0f;
    if (engine::Label* caption = unit_layout::CaptionOf(button)) {
        caption->transform()->SetLocalPosition({0, static_cast<float>(look.height) / 5.0f, 0});
    }
    const float iconX = -static_cast<float>(look.width) / 2.0f + kIconSize;
    dialog::Icon(button, name + "Icon", icon, iconX, lineY, kIconSize, kIconSize, look.depth + 2);
    // On a 200 by 110 button the icon is centred at -76 and ends at -64; after a gap of 4 comes
    // the label, 200 - 48 - 8 = 144 wide and centred at 12, ending 16 short of the edge.
    const int width = look.width - 2 * kIconSize - 8;
    const float labelX = iconX + kIconSize / 2.0f + 4 + static_cast<float>(width) / 2.0f;
    return unit_layout::Outlined(button, name, labelX, lineY, width, kIconSize + 4, 18);
}

}  // namespace ui::item_space
