/*
 * Builds and fills the cell that shows one item, and the small lock toggle in its corner, as
 * templates over a kind. Build makes the sprites and labels once; Set then rewrites them for the
 * item shown and hands it on to the lock. Parts a kind or look does without stay empty references,
 * which the fill skips. What differs between kinds, such as sprite names and texts, comes from
 * static members of Kind.
 */
#include "ui/units/item_slot_view.h"

#include "framework/text/text_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/units/item_space.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

constexpr int kLockSize = 34;
constexpr int kImageSize = 64;
// The picture and the level and mark beside it; under them the text lines.
constexpr float kImageX = -40;
constexpr float kImageY = 40;
constexpr float kSideX = 52;
constexpr int kSideWidth = 108;
constexpr float kFirstLineY = 0;
constexpr float kLineStep = 22;
constexpr int kLineWidth = 208;
constexpr int kLineHeight = 22;
constexpr int kLineFont = 17;
constexpr float kImageScale = 0.8f;
constexpr const char* kNewMark = "NEW";
const engine::Color kSelectedColor{0.3f, 0.95f, 0.35f, 1};

}  // namespace

using item_space::SetText;
using item_space::Shown;

// --- lock button ---

template <typename Kind>
void ItemLockButton<Kind>::Set(ItemPtr item) {
    m_item = std::move(item);
    updateImage();
}

template <typename Kind>
void ItemLockButton<Kind>::updateImage() {
    // With no item the faint open lock shows, which is also the state right after Build.
    const bool locked = m_item && m_item->Locked();
    Shown(Locked, locked);
    Shown(Unlocked, !locked);
}

template <typename Kind>
void ItemLockButton<Kind>::OnTouchButton() {
    if (!m_item) {
        return;
    }
    m_item->SetLocked(!m_item->Locked());
    updateImage();
    // The image is already right when the callback runs, and the state told is read back from the
    // item.
    if (m_changedCallback) {
        m_changedCallback(m_item->Locked());
    }
}

template <typename Kind>
ItemLockButton<Kind>* ItemLockButton<Kind>::Build(engine::GameObject* parent, float x, float y) {
    static constexpr dialog::FaceLook kLook{.width = kLockSize,
                                            .height = kLockSize,
                                            .captionWidth = 1,
                                            .captionHeight = 1,
                                            .fontSize = 12,
                                            .depth = dialog::kLabelDepth + 2};
    engine::GameObject* face = dialog::Face(parent, "LockButton", "frame_dark", "", x, y, kLook);
    auto* lock = face->AddComponent<ItemLockButton>();
    face->AddComponent<ZrButton>()->onClick.Add([lock] { lock->OnTouchButton(); }, "OnTouchButton");
    lock->Locked = dialog::Icon(face, "Locked", "ui_lock", 0, 0, kLockSize - 6, kLockSize - 6,
                                kLook.depth + 2, dialog::kTownAtlas)
                       ->gameObject();
    // Both states use the same picture; the open lock is told apart only by its 0.3 alpha.
    engine::Sprite* open = dialog::Icon(face, "Unlocked", "ui_lock", 0, 0, kLockSize - 6, kLockSize - 6,
                                        kLook.depth + 2, dialog::kTownAtlas);
    open->SetAlpha(0.3f);
    lock->Unlocked = open->gameObject();
    lock->updateImage();
    return lock;
}

// --- slot view ---

template <typename Kind>
void ItemInventoryCellSlot<Kind>::Set(const ItemPtr& item, bool isSelected) {
    // Without an item the cell is switched off and the rest left as it was, so the lock keeps the
    // previous item until the next Set with one.
    gameObject()->SetActive(item != nullptr);
    if (!item) {
        return;
    }
    if (Image) {
        Image->SetSpriteName(Kind::SpriteName(*item));
        Image->MakePixelPerfect();
        // A kWideImage of 0 turns the cut off for a kind. The height is worked out from the old
        // width before SetDimensions replaces it: a 120 by 80 picture cut to 90 gets 80 * 90 / 120
        // = 60, and the scale below then draws it 72 by 48.
        if (Kind::kWideImage > 0 && Image->Width() > Kind::kWideImage) {
            const int height = Image->Width() > 0 ? Image->Height() * m_wideImageWidth / Image->Width() : 0;
            Image->SetDimensions(m_wideImageWidth, height);
        }
        Image->transform()->SetLocalScale({kImageScale, kImageScale, 1});
    }
    SetText(HeroName, getTitleName(*item));
    SetText(Level, Kind::LevelText(*item));
    const typename Kind::Attributes texts = Kind::AttributeTexts(*item);
    // Runs over all three places whatever the kind's count; a place without a label is skipped,
    // but texts must still have an entry for it.
    for (size_t i = 0; i < Attributes.size(); ++i) {
        SetText(Attributes[i], texts[i]);
    }
    Shown(Selected, isSelected);
    if (LockButton) {
        LockButton->Set(item);
    }
    // Equipped wins over new. An item that is neither clears the text a former item left in the
    // cell.
    if (item->Equipped()) {
        SetText(Info, framework::TextManager::Get("Equipped"));
    } else {
        SetText(Info, item->IsNew ? kNewMark : "");
    }
}

template <typename Kind>
std::string ItemInventoryCellSlot<Kind>::getTitleName(const Item& item) {
    // An ordinary conditional, so OwnerIndex must compile for a kind without owners too, though it
    // is never called for one.
    return Kind::kHasOwner ? item_kinds::OwnerTitle(Kind::OwnerIndex(item)) : std::string();
}

template <typename Kind>
ItemInventoryCellSlot<Kind>* ItemInventoryCellSlot<Kind>::Build(engine::GameObject* parent,
                                                                const std::string& name, float x, float y,
                                                                ItemSlotLook look) {
    engine::GameObject* holder = unit_layout::Group(parent, name, x, y);
    auto* slot = holder->AddComponent<ItemInventoryCellSlot>();
    slot->m_wideImageWidth = look.wideImageWidth;
    engine::Sprite* frame = dialog::Icon(holder, "Frame", "frame_light", 0, 0, kWidth - 8, kHeight - 8, 3);
    frame->type = engine::SpriteType::Sliced;
    engine::Sprite* selected = dialog::Icon(holder, "Selected", "frame_dark", 0, 0, kWidth - 4, kHeight - 4,
                                            dialog::kLabelDepth + 1);
    selected->type = engine::SpriteType::Sliced;
    selected->SetColor(kSelectedColor);
    slot->Selected = selected->gameObject();
    slot->Selected->SetActive(false);
    slot->Image =
        dialog::Icon(holder, "Image", "", kImageX, kImageY, kImageSize, kImageSize, dialog::kLabelDepth);
    slot->Level = unit_layout::Outlined(holder, "Level", kSideX, kImageY + 22, kSideWidth, 28, 20);
    slot->Info = unit_layout::Outlined(holder, "Info", kSideX, kImageY - 6, kSideWidth, 24, kLineFont);
    // Full-width lines under the picture: the owner, then the attributes.
    float lineY = kFirstLineY;
    // With an owner the attributes start at -22, without one they move up to 0. The limit of one
    // line keeps a long name off the attribute below.
    if (Kind::kHasOwner) {
        slot->HeroName = dialog::DarkLabel(holder, "HeroName", 0, lineY, kLineWidth, kLineHeight, kLineFont);
        slot->HeroName->SetMaxLineCount(1);
        lineY -= kLineStep;
    }
    for (int i = 0; i < Kind::kAttributeCount; ++i, lineY -= kLineStep) {
        slot->Attributes[static_cast<size_t>(i)] =
            dialog::DarkLabel(holder, Kind::kAttributeNames[static_cast<size_t>(i)], 0, lineY, kLineWidth,
                              kLineHeight, kLineFont);
    }
    if (look.lock) {
        slot->LockButton = ItemLockButton<Kind>::Build(holder, -kWidth / 2.0f + 26, kHeight / 2.0f - 26);
    }
    return slot;
}

// The member bodies are in this source file, so a new kind needs its line here as well as the
// extern one in the header; without it, users of the class fail to link. These lines have to
// follow the definitions they instantiate.
template class ItemLockButton<RuneKind>;
template class ItemLockButton<EquipmentKind>;
template class ItemLockButton<PetKind>;
template class ItemInventoryCellSlot<RuneKind>;
template class ItemInventoryCellSlot<EquipmentKind>;
template class ItemInventoryCellSlot<PetKind>;

}  // namespace ui
