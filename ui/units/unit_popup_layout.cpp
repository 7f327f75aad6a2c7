/*
 * Puts together small interface parts from the dialog and list helpers, each under a parent the
 * caller gives. The functions keep no state and hand back the piece a caller goes on to change,
 * such as the label of a price. Price builds on Outlined, and CellList on Group.
 */
#include "ui/units/unit_popup_layout.h"

#include "ui/popup/dialog_layout.h"
#include "ui/popups/list_layout.h"

namespace ui::unit_layout {

namespace {

constexpr int kIconSize = 30;
constexpr int kPriceFontSize = 22;
constexpr int kListMargin = 20;

}  // namespace

engine::GameObject* Group(engine::GameObject* parent, const std::string& name, float x, float y) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    return object;
}

// Gives null for a null face, for a face without a "Label" child and for a child without a Label
// component.
engine::Label* CaptionOf(engine::GameObject* face) {
    engine::Transform* caption = face != nullptr ? face->transform()->Find("Label") : nullptr;
    return caption != nullptr ? caption->gameObject()->GetComponent<engine::Label>() : nullptr;
}

engine::Label* Outlined(engine::GameObject* parent, const std::string& name, float x, float y, int width,
                        int height, int fontSize, const std::string& textKey) {
    return dialog::OutlinedLabel(
        parent, dialog::LabelAt(name, x, y, width, height, fontSize, dialog::kLabelDepth, textKey),
        dialog::kButtonOutline);
}

engine::Label* Price(engine::GameObject* parent, const std::string& name, const std::string& icon, float x,
                     float y, int width) {
    dialog::Icon(parent, name + "Icon", icon, x, y, kIconSize, kIconSize, dialog::kLabelDepth);
    // The label is placed by its middle: half the icon (15), a gap of 4, then half the label. With
    // x = 0 and width 80 the middle is 59 and the label spans 19 to 99.
    const float labelX = x + kIconSize / 2.0f + 4 + static_cast<float>(width) / 2.0f;
    return Outlined(parent, name, labelX, y, width, kIconSize + 6, kPriceFontSize);
}

UIReuseGrid* CellList(engine::GameObject* window, float y, int height, int cellWidth, int cellHeight,
                      const std::string& cellTemplate) {
    // The area takes the y offset so that the list inside it need not be moved.
    engine::GameObject* area = Group(window, "ListArea", 0, y);
    layout::ListSpec list;
    list.name = "List";
    list.width = cellWidth + kListMargin;
    list.height = height;
    list.cellWidth = cellWidth;
    list.cellHeight = cellHeight;
    list.cellTemplate = cellTemplate;
    return layout::MakeList(area, list);
}

}  // namespace ui::unit_layout
