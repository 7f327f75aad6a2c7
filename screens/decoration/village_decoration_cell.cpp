/*
 * Shows one decoration slot and changes its look and touch area with the village's editing state.
 * Set is the central step: it reads the slot's row, then chooses the placing, selling or moving
 * look from the state and the working fields of DecorationViewController. A touch on the box goes
 * to that controller; the button asks in a popup first, and a confirmed answer changes the slot
 * and calls Set again. The three layer classes differ here in how they fit the image into the
 * slot. The Make functions build the cell's objects and leave the box, arrow and button hidden
 * until Set decides.
 */
#include "screens/decoration/village_decoration_cell.h"

#include <algorithm>

#include "engine/ui/tween.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/town/decoration_data.h"
#include "game/town/decoration_status.h"
#include "screens/decoration/decoration_view_controller.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/text/label_text.h"

namespace screens {

namespace {

constexpr const char* kAtlas = "Art/UI";
constexpr int kBoxHeight = 120;

void HideTouchBlocker() {
    if (ui::PopupManager* manager = ui::PopupManager::Instance()) {
        if (manager->TouchBlockingObject) {
            manager->TouchBlockingObject->SetActive(false);
        }
    }
}

}  // namespace

game::DecoIndexWrapper& VillageDecorationCell::Indexer() const {
    return DecorationViewController::Indexer(Layer());
}

bool VillageDecorationCell::IsPlacingDecoration() const {
    return DecorationViewController::State() == DecorationViewController::PlaceState(Layer());
}

bool VillageDecorationCell::IsEditingDecoration() const {
    return DecorationViewController::State() == DecorationViewController::EditState(Layer());
}

bool VillageDecorationCell::IsSellingDecoration() const {
    return DecorationViewController::State() == DecorationViewController::SellState(Layer());
}

bool VillageDecorationCell::IsChanging() const {
    const game::DecorationDataRow* placing = DecorationViewController::WorkingDecoration();
    // A change is offered between equal sizes: a decoration of size 2 cannot replace one of size 1
    // this way.
    return IsPlacingDecoration() && placing != nullptr && m_data != nullptr && m_data->Size == placing->Size;
}

std::string VillageDecorationCell::PointDifference(int32_t difference) {
    // The minus sign comes from to_string itself: 20 gives "+20P", -5 gives "-5P" and 0 gives
    // "0P".
    return (difference > 0 ? "+" : "") + std::to_string(difference) + "P";
}

void VillageDecorationCell::Set(int32_t index) {
    m_index = index;
    m_data = Indexer().Get(index);
    // Hidden first, so that the button is up just where a later step shows it.
    SellButton->SetActive(false);
    const int32_t working = DecorationViewController::WorkingIndex();
    const bool picked = working == m_index;
    const bool nothingPicked = DecorationViewController::WorkingDecoration() == nullptr;
    if (m_data != nullptr) {
        gameObject()->SetActive(true);
        setBoxAndArrow(false);
        if (Image) {
            Image->gameObject()->SetActive(m_data->IsImage());
            // Undoes the dimming that placeMode may have left.
            Image->SetAlpha(1.0f);
        }
        if (SkeletonPosition) {
            SkeletonPosition->SetActive(m_data->IsSkeleton());
        }
        // The image is fitted again only when the row differs from the one last shown. Emptying
        // the slot leaves m_currentDeco alone, so the same decoration set down again reuses its
        // fitted image.
        if (m_data != m_currentDeco) {
            if (Image) {
                setDecoImage();
            }
            BoxGuide->ResizeCollider();
            m_currentDeco = m_data;
        }
        if (IsPlacingDecoration()) {
            placeMode(index);
        } else if (IsSellingDecoration()) {
            setSellButton();
        } else if (IsEditingDecoration()) {
            // With nothing picked up, each occupied slot can be touched. After a pick the picked
            // slot loses its box, and the others show one where CanSwitch allows the exchange.
            if (picked && !nothingPicked) {
                setBoxAndArrow(false);
            } else if (nothingPicked) {
                setBoxAndArrow(true);
            } else {
                setBoxAndArrow(Indexer().CanSwitch(working, index));
            }
        }
        return;
    }
    if (Image) {
        Image->gameObject()->SetActive(false);
    }
    if (SkeletonPosition) {
        SkeletonPosition->SetActive(false);
    }
    // An empty slot matters just as a destination, so outside placing and moving the whole cell is
    // switched off.
    if (IsPlacingDecoration()) {
        placeMode(index);
    } else if (!IsEditingDecoration()) {
        gameObject()->SetActive(false);
    } else if (picked || nothingPicked) {
        setBoxAndArrow(false);
    } else {
        setBoxAndArrow(Indexer().CanSwitch(working, index));
    }
}

void VillageDecorationCell::setBoxAndArrow(bool visible) {
    Arrow->SetActive(visible);
    BoxGuide->gameObject()->SetActive(visible);
    // The collider follows the box, so that a slot without a visible box takes no touch.
    Collider->SetEnabled(visible);
    if (visible) {
        gameObject()->SetActive(true);
        setBoxSize(m_data != nullptr ? m_data->Size : 1);
    }
}

void VillageDecorationCell::setBoxSize(int32_t sizeInCell) {
    const int32_t width = sizeInCell * BaseWidth();
    // With a base width of 100, size 2 gives a box 196 wide at x 96; the arrow and the button take
    // the same x.
    BoxGuide->SetDimensions(width - 4, kBoxHeight);
    const auto x = static_cast<float>(width / 2 - 4);
    BoxGuide->transform()->SetLocalPosition({x, BoxGuide->transform()->LocalPosition().y, 0});
    BoxGuide->ResizeCollider();
    Arrow->transform()->SetLocalPosition({x, ArrowY(), 0});
    SellButton->transform()->SetLocalPosition({x, ButtonY(), 0});
}

void VillageDecorationCell::placeMode(int32_t index) {
    const game::DecorationDataRow* row = DecorationViewController::WorkingDecoration();
    if (row == nullptr) {
        // Nothing being placed: the cell keeps the look the steps before set.
        return;
    }
    const bool canPlace = Indexer().CanPlace(index, *row);
    // Tested before canPlace, so that an occupied slot of the right size offers a change rather
    // than plain placing. An occupied slot of another size stays visible with its image dimmed,
    // and an empty one that cannot take the row disappears.
    if (IsChanging()) {
        setChangeButton();
    } else if (canPlace) {
        gameObject()->SetActive(true);
        setBoxAndArrow(true);
    } else if (m_data != nullptr) {
        if (m_data->IsImage() && Image) {
            Image->SetAlpha(0.3f);
        }
        gameObject()->SetActive(true);
    } else {
        gameObject()->SetActive(false);
    }
}

void VillageDecorationCell::setChangeButton() {
    gameObject()->SetActive(true);
    ButtonTitle->SetText("Change");
    setBoxSize(m_data->Size);
    SellButton->SetActive(true);
    const game::DecorationDataRow* row = DecorationViewController::WorkingDecoration();
    // Both rows are set here because placeMode calls this after IsChanging. A new 50 against an
    // old 30 shows "+20P".
    DecoPoint->SetText(PointDifference(row->DecoPoint.Value() - m_data->DecoPoint.Value()));
}

void VillageDecorationCell::setSellButton() {
    ButtonTitle->SetText("Sell");
    // Needed for the position of the button; the box itself stays hidden in this mode.
    setBoxSize(m_data->Size);
    SellButton->SetActive(true);
    DecoPoint->SetText(std::to_string(m_data->DecoPoint.Value()) + "P");
}

void VillageDecorationCell::OnTouch() {
    bool placed = false;
    switch (Layer()) {
        case game::DecorationLayer::Front:
            placed = DecorationViewController::FrontCellTouch(m_index);
            break;
        case game::DecorationLayer::Back:
            placed = DecorationViewController::BackCellTouch(m_index);
            break;
        case game::DecorationLayer::Sky:
            placed = DecorationViewController::SkyCellTouch(m_index);
            break;
    }
    // Touches that move decorations return false and refresh the cells through the port, so this
    // covers the placing case.
    if (placed) {
        Set(m_index);
    }
}

void VillageDecorationCell::OnTouchSell() {
    if (m_data == nullptr) {
        return;
    }
    if (IsChanging()) {
        AskChange();
    } else if (IsSellingDecoration()) {
        AskSell();
    }
}

void VillageDecorationCell::AskChange() {
    const game::DecorationDataRow* row = DecorationViewController::WorkingDecoration();
    const std::string text = framework::TextManager::Get(
        "AskDecoItemChange",
        {row->Price().AmountString(), framework::Util::ToAmountString(row->DecoPoint.Value()),
         m_data->SellPrice().AmountString(), framework::Util::ToAmountString(m_data->DecoPoint.Value())});
    // Held as a Ref and checked on confirmation, because the cell may be gone by the time the
    // popup is answered.
    engine::Ref<VillageDecorationCell> self = this;
    auto yes = [self] {
        VillageDecorationCell* cell = self.Get();
        if (cell == nullptr || cell->m_data == nullptr) {
            return;
        }
        // The old decoration is paid out and removed first, so that OnTouch finds an empty slot
        // for its CanPlace test and the payout can help to cover the new price. A sale worth 40
        // and a price of 100 in the same resource cost 60 together.
        cell->m_data->SellPrice().Earn();
        const int32_t index = cell->m_index;
        cell->Indexer().Remove(index);
        cell->OnTouch();
        cell->Set(index);
    };
    ui::YesOrNoPopup::Show(text, yes, [] { HideTouchBlocker(); });
}

void VillageDecorationCell::AskSell() {
    const game::ZrResource price = m_data->SellPrice();
    engine::Ref<VillageDecorationCell> self = this;
    const int32_t index = m_index;
    auto sell = [self, index] {
        VillageDecorationCell* cell = self.Get();
        game::DecoIndexWrapper& slots = cell != nullptr
                                            ? cell->Indexer()
                                            : DecorationViewController::Indexer(game::DecorationLayer::Front);
        // Read again at confirmation, so the payout follows what the slot holds at that moment and
        // an emptied slot pays nothing.
        const game::DecorationDataRow* sold = slots.Get(index);
        if (cell == nullptr || sold == nullptr) {
            return;
        }
        sold->SellPrice().Earn();
        slots.Remove(index);
        // The state stays on selling, so further decorations can be sold without starting the mode
        // again.
        cell->Set(index);
    };
    ui::AskWithPricePopup::Show(framework::TextManager::Get("AskSellDeco", m_data->DecoPoint.Value()), price,
                                sell, true);
}

void FrontDecorationCell::setDecoImage() {
    const game::DecorationDataRow* row = ShownDecoration();
    if (row == nullptr || !row->IsImage()) {
        return;
    }
    Image->SetSpriteName(row->SpriteName);
    // The aspect lock is released so that MakePixelPerfect can set the sprite's own size, from
    // which the ratio is taken. Setting the width under the new lock then fixes the height: a 150
    // by 75 sprite has ratio 2 and becomes 200 by 100 in a slot 200 wide.
    Image->keepAspectRatio = engine::KeepAspect::Free;
    Image->MakePixelPerfect();
    Image->aspectRatio =
        static_cast<float>(Image->Width()) / static_cast<float>(std::max(1, Image->Height()));
    Image->keepAspectRatio = engine::KeepAspect::BasedOnWidth;
    Image->SetWidth(row->Size * BaseWidth());
}

void BackDecorationCell::setDecoImage() {
    const game::DecorationDataRow* row = ShownDecoration();
    if (row == nullptr) {
        return;
    }
    Image->SetSpriteName(row->SpriteName);
    Image->keepAspectRatio = engine::KeepAspect::Free;
    Image->MakePixelPerfect();
    // The image keeps its own size and is centred over the slot: 200 wide in 300 gives x 50, while
    // 400 wide gives -50 and sticks out equally on both sides.
    const engine::Vector3 at = Image->transform()->LocalPosition();
    const float x =
        static_cast<float>(row->Size * BaseWidth()) * 0.5f - static_cast<float>(Image->Width()) * 0.5f;
    Image->transform()->SetLocalPosition({x, at.y, at.z});
}

void SkyDecorationCell::setDecoImage() {
    const game::DecorationDataRow* row = ShownDecoration();
    if (row == nullptr || !row->IsImage()) {
        return;
    }
    Image->SetSpriteName(row->SpriteName);
    Image->keepAspectRatio = engine::KeepAspect::Free;
    Image->MakePixelPerfect();
    Image->aspectRatio =
        static_cast<float>(Image->Width()) / static_cast<float>(std::max(1, Image->Height()));
    Image->keepAspectRatio = engine::KeepAspect::BasedOnWidth;
    const float x =
        static_cast<float>(row->Size * BaseWidth()) * 0.5f - static_cast<float>(Image->Width()) * 0.5f;
    // The tween drives the position, so the centred x goes into both of its ends and the image
    // moves in y alone, between 2 and 10.
    if (auto* bob = Image->gameObject()->GetComponent<engine::TweenPosition>()) {
        bob->from = {x, 2, 0};
        bob->to = {x, 10, 0};
    }
}

namespace {

// The cell of the layer with its arrow, touch box and button, its left edge at (x, y).
VillageDecorationCell* MakeSlotCell(engine::GameObject* parent, game::DecorationLayer layer,
                                    const std::string& name, float x, float y);

float LayerY(game::DecorationLayer layer) {
    switch (layer) {
        case game::DecorationLayer::Back:
            return -330;
        case game::DecorationLayer::Sky:
            return 120;
        case game::DecorationLayer::Front:
            break;
    }
    return -500;
}

const char* LayerName(game::DecorationLayer layer) {
    // Indexed by the enum value, so the names have to stand in the enum's order.
    static constexpr const char* kNames[] = {"FrontDeco", "BackDeco", "SkyDeco"};
    return kNames[static_cast<size_t>(layer)];
}

}  // namespace

VillageDecorationCell* MakeDecorationEditCell(engine::GameObject* parent, game::DecorationLayer layer,
                                              int32_t slotInStore, float x, float y) {
    // This cell gets no Image and no SkeletonPosition, which is why Set tests both before using
    // them.
    return MakeSlotCell(parent, layer, std::string(LayerName(layer)) + "Edit" + std::to_string(slotInStore),
                        x, y);
}

VillageDecorationCell* MakeDecorationCell(engine::GameObject* parent, game::DecorationLayer layer,
                                          int32_t slotInStore) {
    // A store's width holds three front slots, two back slots or one sky slot; with a store 600
    // wide, front slot 2 starts at x 400.
    const int32_t slotWidth =
        layer == game::DecorationLayer::Front  ? VillageDecorationCell::StoreCellWidth / 3
        : layer == game::DecorationLayer::Back ? VillageDecorationCell::StoreCellWidth / 2
                                               : VillageDecorationCell::StoreCellWidth;
    VillageDecorationCell* cell = MakeSlotCell(parent, layer, LayerName(layer) + std::to_string(slotInStore),
                                               static_cast<float>(slotWidth * slotInStore), LayerY(layer));
    engine::GameObject* object = cell->gameObject();
    auto* image = engine::GameObject::Create("Image", object);
    cell->Image = image->AddComponent<engine::Sprite>();
    cell->Image->SetAtlas(kAtlas);
    cell->Image->SetPivot(engine::Pivot::BottomLeft);
    cell->Image->SetDepth(2);
    if (layer == game::DecorationLayer::Sky) {
        // The ends of the movement are set later by SkyDecorationCell::setDecoImage, since they
        // depend on the image's width.
        auto* bob = image->AddComponent<engine::TweenPosition>();
        bob->duration = 1.5f;
        bob->style = engine::Tweener::Style::PingPong;
    }
    cell->SkeletonPosition = engine::GameObject::Create("SkeletonPosition", object);
    return cell;
}

namespace {

VillageDecorationCell* MakeSlotCell(engine::GameObject* parent, game::DecorationLayer layer,
                                    const std::string& name, float x, float y) {
    auto* object = engine::GameObject::Create(name, parent);
    VillageDecorationCell* cell = nullptr;
    switch (layer) {
        case game::DecorationLayer::Front:
            cell = object->AddComponent<FrontDecorationCell>();
            break;
        case game::DecorationLayer::Back:
            cell = object->AddComponent<BackDecorationCell>();
            break;
        case game::DecorationLayer::Sky:
            cell = object->AddComponent<SkyDecorationCell>();
            break;
    }
    object->transform()->SetLocalPosition({x, y, 0});
    auto* box = engine::GameObject::Create("BoxGuide", object);
    cell->BoxGuide = box->AddComponent<engine::Sprite>();
    cell->BoxGuide->SetSprite(kAtlas, "frame_light");
    cell->BoxGuide->type = engine::SpriteType::Sliced;
    cell->BoxGuide->SetPivot(engine::Pivot::Bottom);
    cell->BoxGuide->SetDepth(3);
    cell->Collider = box->AddComponent<engine::BoxCollider>();
    cell->BoxGuide->autoResizeBoxCollider = true;
    auto* touch = box->AddComponent<ui::ZrButton>();
    // The callback keeps a bare pointer, so the button must not outlive the cell; both sit in the
    // same object tree.
    touch->onClick.Add([cell] { cell->OnTouch(); }, "OnTouch");
    auto* arrow = engine::GameObject::Create("Arrow", object);
    auto* arrowSprite = arrow->AddComponent<engine::Sprite>();
    arrowSprite->SetSprite(kAtlas, "ui_flag_12");
    arrowSprite->SetDimensions(48, 48);
    arrowSprite->SetDepth(6);
    cell->Arrow = arrow;
    auto* button = ui::dialog::Button(
        object, "SellButton", "button_yellow", "", 0, 0, [cell] { cell->OnTouchSell(); }, "OnTouchSell");
    cell->SellButton = button->gameObject();
    // Relies on the button helper naming its caption child "Label"; a different name there would
    // break this chain.
    cell->ButtonTitle =
        button->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Label>();
    ui::LabelSpec points;
    points.name = "DecoPoint";
    points.y = -50;
    points.width = 180;
    points.height = 32;
    points.fontSize = 22;
    points.depth = 6;
    // Made a child of the button, so the points appear and vanish with it.
    cell->DecoPoint = ui::MakeLabel(button->gameObject(), points);
    cell->Arrow->SetActive(false);
    box->SetActive(false);
    cell->SellButton->SetActive(false);
    return cell;
}

}  // namespace

}  // namespace screens
