/*
 * Plays the reveal of drawn items. A Show overload turns one family's list into three lists of
 * equal length, Open creates the popup and hands them over, and StartPopup picks a coroutine by
 * their size. The coroutine waits, fills cards through Fill, starts their tweens and at the end
 * shows the close button, which StartPopup has hidden. Cards and tweens are built beforehand by
 * BuildTemplate, so the reveal only switches them on and sets their contents. The three lists
 * share one index, and Fill and MakeEffect rely on that.
 */
#include "ui/units/gotcha_result_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/text/format.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_type.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune.h"
#include "game/ports/battle_effect_port.h"
#include "game/units/hero_data_row.h"
#include "game/units/unit_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

constexpr int kPanelRaise = 20;
constexpr int kWindowWidth = 1180;
constexpr int kWindowHeight = 670;
constexpr float kEffectAlpha = 0.45f;
const engine::Color kCardColor{0.3f, 0.27f, 0.36f, 1};
constexpr int kCardsInRow = 5;
constexpr float kCardStepX = 215;
constexpr float kCardRowY = 134;
constexpr int kImageSize = 96;
// Serves both as the single card's built scale and as the end of its appear tween, so the two
// agree. A 200 by 250 card is shown at 280 by 350.
const engine::Vector3 kSingleScale{1.4f, 1.4f, 1};
const engine::Vector3 kAppearFrom{0.2f, 0.2f, 1};
const engine::Vector3 kMoverFrom{0, -30, 0};
const engine::Vector3 kMoverTo{0, 10, 0};

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

// The level of an equipment or a pet: its tier's colour, a star and the level from 1.
std::string StarLevel(const std::string& colorCode, int32_t level) {
    return engine::Format("{0}★ {1}[-]", colorCode, level + 1);
}

// The item picture, the target hero's tier and name and the level, from the label at nameY down
// by step; gives the next label's place.
float BuildHeroItemSlot(GotchaResultCellHeroItemSlot& slot, engine::GameObject* holder,
                        const std::string& image, int imageSize, float nameY, float step) {
    // Everything hangs from nameY. With nameY 5 and step 33 the picture is centred at 60, the name
    // at 5, the level at -28 and ATT at -61, and -94 is returned for the label below.
    slot.Image =
        dialog::Icon(holder, "Image", image, 0, nameY + 55, imageSize, imageSize, dialog::kLabelDepth);
    slot.TierImage =
        dialog::Icon(holder, "TierImage", "ui_hero_tier_0", -70, 100, 40, 40, dialog::kLabelDepth + 1);
    slot.HeroName = unit_layout::Outlined(holder, "HeroName", 0, nameY, 190, 28, 18);
    slot.Level = unit_layout::Outlined(holder, "Level", 0, nameY - step, 180, 28, 20);
    slot.ATT = unit_layout::Outlined(holder, "ATT", 0, nameY - 2 * step, 190, 26, 16);
    return nameY - 3 * step;
}

engine::TweenScale* Appear(engine::GameObject* card, float duration, const engine::Vector3& to) {
    auto* tween = card->AddComponent<engine::TweenScale>();
    tween->from = kAppearFrom;
    tween->to = to;
    tween->duration = duration;
    // Left disabled so that the card does not start growing before a reveal resets, enables and
    // plays the tween.
    tween->SetEnabled(false);
    return tween;
}

}  // namespace

// --- GotchaResultCell ---

void GotchaResultCellHeroItemSlot::SetTargetHero(int32_t heroIndex) {
    const game::HeroDataRow* hero = game::UnitModel::Instance().GetData(heroIndex);
    // An index without a row leaves the tier picture and name as they were, so the slot may still
    // show its template values.
    if (hero == nullptr) {
        return;
    }
    TierImage->SetSpriteName(game::UnitModel::TierSprite(hero->Tier));
    HeroName->SetText(hero->Name());
}

void GotchaResultCell::Set(const game::Rune* rune, const game::Equipment* equip, const game::Pet* pet) {
    // All three slots are hidden first and at most one is shown again, so a card filled a second
    // time shows no trace of another family. With three null items the card keeps only its body.
    SetShown(Rune.Get(), false);
    SetShown(Equip.Get(), false);
    SetShown(Pet.Get(), false);
    if (rune != nullptr) {
        SetShown(Rune.Get(), true);
        Rune->Image->SetSpriteName(rune->SpriteName());
        // Levels are stored from 0 and shown from 1, so a stored 4 reads "Lv.5".
        Rune->Level->SetText(engine::Format("Lv.{0}", rune->Level() + 1));
        Rune->BaseAttr->SetText(rune->BaseAttributeString());
        Rune->ExtraAttr->SetText(rune->ExtraAttributeString());
    } else if (equip != nullptr) {
        SetShown(Equip.Get(), true);
        Equip->Image->SetSpriteName(equip->SpriteName());
        Equip->Level->SetText(StarLevel(equip->TierColorCode(), equip->Level()));
        Equip->ATT->SetText(equip->ATTIncreaseString());
        Equip->HP->SetText(equip->HPIncreaseString());
        Equip->SetTargetHero(equip->TargetHeroIndex());
    } else if (pet != nullptr) {
        SetShown(Pet.Get(), true);
        engine::Sprite* image = Pet->Image.Get();
        image->SetSpriteName(pet->SpriteName());
        // The picture at its own size, at most kPetWidth wide.
        image->keepAspectRatio = engine::KeepAspect::Free;
        // The natural size has to be taken before the width is tested, because the sprite may
        // still have the dimensions of the picture shown before.
        image->MakePixelPerfect();
        // Only wide pictures are scaled, and the height follows the width: 250 by 200 has aspect
        // 0.8 and becomes 100 by 80. A picture 90 wide keeps its size.
        if (image->Width() > kPetWidth && image->Width() > 0) {
            const float aspect = static_cast<float>(image->Height()) / static_cast<float>(image->Width());
            image->SetDimensions(kPetWidth, static_cast<int>(static_cast<float>(kPetWidth) * aspect));
        }
        Pet->Level->SetText(StarLevel(pet->TierColorCode(), pet->Level()));
        Pet->ATT->SetText(pet->DamageRatioString());
        Pet->DoubleAttack->SetText(pet->DoubleAttackString());
        Pet->TripleAttack->SetText(pet->TripleAttackString());
        Pet->SetTargetHero(pet->TargetHeroIndex());
    }
}

// --- GotchaResultPopup ---

void GotchaResultPopup::Show(const std::vector<std::shared_ptr<game::Rune>>& runes) {
    // The other two families get lists of null pointers of the same length. Count() reads only
    // m_runes, so this padding is what makes it right for equipment and pets too, and it lets Fill
    // index all three lists without a check.
    Open(runes, std::vector<std::shared_ptr<game::Equipment>>(runes.size()),
         std::vector<std::shared_ptr<game::Pet>>(runes.size()));
}

void GotchaResultPopup::Show(const std::vector<std::shared_ptr<game::Equipment>>& equipments) {
    Open(std::vector<std::shared_ptr<game::Rune>>(equipments.size()), equipments,
         std::vector<std::shared_ptr<game::Pet>>(equipments.size()));
}

void GotchaResultPopup::Show(const std::vector<std::shared_ptr<game::Pet>>& pets) {
    Open(std::vector<std::shared_ptr<game::Rune>>(pets.size()),
         std::vector<std::shared_ptr<game::Equipment>>(pets.size()), pets);
}

void GotchaResultPopup::Open(std::vector<std::shared_ptr<game::Rune>> runes,
                             std::vector<std::shared_ptr<game::Equipment>> equipments,
                             std::vector<std::shared_ptr<game::Pet>> pets) {
    // When no popup is created the lists are simply dropped. Otherwise they must be in place
    // before StartPopup runs, since it chooses the reveal by Count().
    if (auto* popup = PopupManager::Create<GotchaResultPopup>(ZrPopupType::GotchaResultPopup)) {
        popup->m_runes = std::move(runes);
        popup->m_equipments = std::move(equipments);
        popup->m_pets = std::move(pets);
    }
}

void GotchaResultPopup::StartPopup() {
    SingletonPopupBase<GotchaResultPopup>::StartPopup();
    if (engine::Panel* panel = GetPanel()) {
        panel->SetDepth(panel->Depth() + kPanelRaise);
    }
    // The template leaves these objects active, so they are hidden here and each reveal switches
    // on what it needs. The close button stays hidden while the reveal runs.
    CloseButton->SetActive(false);
    SingleResult->SetActive(false);
    MultiResults->SetActive(false);
    SingleEffect->SetActive(false);
    if (Count() == 0) {
        // Made without a draw: nothing to reveal.
        CloseButton->SetActive(true);
        return;
    }
    StartRoutine(Count() == 1 ? SingleReveal() : MultipleReveal());
}

void GotchaResultPopup::Fill(GotchaResultCell& cell, size_t item) const {
    // At most one of the three pointers is set at an index, and Set shows the slot that belongs to
    // it. The index must be below Count().
    cell.Set(m_runes[item].get(), m_equipments[item].get(), m_pets[item].get());
}

void GotchaResultPopup::MakeEffect(GotchaResultCell& cell, size_t item) const {
    // Pet is the starting value, so an entry that is neither rune nor equipment plays the pet
    // effect.
    game::EffectType effect = game::EffectType::GotchaResultPet;
    if (m_runes[item]) {
        effect = game::EffectType::GotchaResultRune;
    } else if (m_equipments[item]) {
        effect = game::EffectType::GotchaResultEquipment;
    }
    // The effect gets the card's local position together with the card's parent, since the
    // position only has meaning in that parent's space.
    game::BattleEffectPort::Current().MakeEffect(effect, cell.transform()->LocalPosition(),
                                                 cell.transform()->Parent());
}

engine::Routine GotchaResultPopup::SingleReveal() {
    // The popup can go away during a wait while the coroutine lives on. This reference is tested
    // after each wait, before any member is used again.
    engine::Ref<GotchaResultPopup> self = this;
    SingleResult->SetActive(true);
    SingleReward->gameObject()->SetActive(false);
    game::SoundManager::Instance().PlaySound(game::SoundType::GotchaStart);
    co_await engine::WaitForSecondsRealtime{kStartWait};
    if (!self) {
        co_return;
    }
    SingleEffect->SetActive(true);
    co_await engine::WaitForSecondsRealtime{kEffectWait};
    if (!self) {
        co_return;
    }
    SingleReward->gameObject()->SetActive(true);
    Fill(*SingleReward, 0);
    // The tween grows the card from 0.2 to 1.4 in 0.3 s. It is reset first so that it starts from
    // the small size, and it ends well inside the 0.5 s wait that follows.
    SingleUnitAppear->ResetToBeginning();
    SingleUnitAppear->SetEnabled(true);
    SingleUnitAppear->PlayForward();
    game::SoundManager::Instance().PlaySound(game::SoundType::GotchaOpen);
    MakeEffect(*SingleReward, 0);
    co_await engine::WaitForSecondsRealtime{kAppearWait};
    if (!self) {
        co_return;
    }
    // The move starts only after the appear wait, so growing and rising do not overlap. It takes
    // 0.3 s, the same as kMoveWait, and the close button therefore appears about 2.1 s after the
    // start.
    SingleUnitMover->ResetToBeginning();
    SingleUnitMover->SetEnabled(true);
    SingleUnitMover->PlayForward();
    co_await engine::WaitForSecondsRealtime{kMoveWait};
    if (!self) {
        co_return;
    }
    CloseButton->SetActive(true);
}

engine::Routine GotchaResultPopup::MultipleReveal() {
    engine::Ref<GotchaResultPopup> self = this;
    MultiResults->SetActive(true);
    // The cards are hidden before their parent's first wait, so the places stay empty until each
    // card's turn. Cards beyond the number of items remain hidden.
    for (const engine::Ref<GotchaResultCell>& card : MultiRewards) {
        card->gameObject()->SetActive(false);
    }
    game::SoundManager::Instance().PlaySound(game::SoundType::GotchaStart);
    co_await engine::WaitForSecondsRealtime{kStartWait};
    if (!self) {
        co_return;
    }
    // This object is a child of the window and not of SingleResult, which is why the reveal of
    // several cards can use it too.
    SingleEffect->SetActive(true);
    co_await engine::WaitForSecondsRealtime{kEffectWait};
    // Only as many items are shown as there are cards: a list of 12 would reveal its first 10, and
    // a list of 4 uses the first 4 cards.
    const size_t count = std::min(Count(), MultiRewards.size());
    // The reference is tested again before each card, so the loop stops if the popup goes away
    // between two cards.
    for (size_t item = 0; item < count && self; ++item) {
        GotchaResultCell& card = *MultiRewards[item];
        Fill(card, item);
        card.gameObject()->SetActive(true);
        engine::TweenScale* appear = MultiRewardAppears[item].Get();
        appear->ResetToBeginning();
        appear->SetEnabled(true);
        appear->PlayForward();
        game::SoundManager::Instance().PlaySound(game::SoundType::GotchaOpen);
        MakeEffect(card, item);
        // The step is half of the 0.2 s a card takes to grow, so neighbouring cards overlap, and
        // the last one is still growing when the close button appears. Four cards take 0.5 + 0.8 +
        // 4 * 0.1 = 1.7 s.
        co_await engine::WaitForSecondsRealtime{kCardStep};
    }
    if (self) {
        CloseButton->SetActive(true);
    }
}

// --- templates ---

GotchaResultCell* GotchaResultCell::Build(engine::GameObject* parent, const std::string& name, float x,
                                          float y) {
    engine::GameObject* holder = unit_layout::Group(parent, name, x, y);
    auto* cell = holder->AddComponent<GotchaResultCell>();
    // The body lies two depths below the labels, which keeps it behind the pictures and texts of
    // all three slots.
    engine::Sprite* body =
        dialog::Icon(holder, "Body", "panel", 0, 0, kWidth, kHeight, dialog::kLabelDepth - 2);
    body->SetColor(kCardColor);
    body->type = engine::SpriteType::Sliced;

    // The three slots are laid over the same area of the card, and Set decides which one is seen.
    // Pictures and texts given here are placeholders until then.
    engine::GameObject* rune = unit_layout::Group(holder, "Rune");
    cell->Rune = rune->AddComponent<GotchaResultCellRuneSlot>();
    cell->Rune->Image =
        dialog::Icon(rune, "Image", "ui_rune", 0, 55, kImageSize, kImageSize, dialog::kLabelDepth);
    cell->Rune->Level = unit_layout::Outlined(rune, "Level", 0, -20, 180, 34, 24);
    cell->Rune->BaseAttr = unit_layout::Outlined(rune, "BaseAttr", 0, -60, 190, 30, 18);
    cell->Rune->ExtraAttr = unit_layout::Outlined(rune, "ExtraAttr", 0, -95, 190, 30, 18);

    engine::GameObject* equip = unit_layout::Group(holder, "Equip");
    cell->Equip = equip->AddComponent<GotchaResultCellEquipSlot>();
    const float hpY = BuildHeroItemSlot(*cell->Equip, equip, "hero_weapon1", kImageSize - 10, 5, 33);
    cell->Equip->HP = unit_layout::Outlined(equip, "HP", 0, hpY, 190, 26, 16);

    engine::GameObject* pet = unit_layout::Group(holder, "Pet");
    cell->Pet = pet->AddComponent<GotchaResultCellPetSlot>();
    // The pet slot has one label more than the equipment slot, so it uses the tighter step of 29:
    // the double attack label lands at -75 and the triple at -104, inside the card's lower edge at
    // -125.
    const float doubleY = BuildHeroItemSlot(*cell->Pet, pet, "pet_captain_01", kImageSize - 20, 12, 29);
    cell->Pet->DoubleAttack = unit_layout::Outlined(pet, "DoubleAttack", 0, doubleY, 190, 26, 16);
    cell->Pet->TripleAttack = unit_layout::Outlined(pet, "TripleAttack", 0, doubleY - 29, 190, 26, 16);
    return cell;
}

void GotchaResultPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<GotchaResultPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, kWindowWidth, kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, 295, 500, 44, 28, "GotchaResultTitle");
    engine::Sprite* effect = dialog::Icon(window, "SingleEffect", "MagicStone", 0, 0, 360, 360, 1);
    effect->SetColor(engine::Color(1, 1, 1, kEffectAlpha));
    popup->SingleEffect = effect->gameObject();

    engine::GameObject* single = unit_layout::Group(window, "SingleResult");
    popup->SingleResult = single;
    popup->SingleReward = GotchaResultCell::Build(single, "SingleReward", 0, 0);
    engine::GameObject* card = popup->SingleReward->gameObject();
    card->transform()->SetLocalScale(kSingleScale);
    // Both tweens sit on the same card, one driving its scale and the other its position, so they
    // do not disturb each other.
    popup->SingleUnitAppear = Appear(card, 0.3f, kSingleScale);
    auto* mover = card->AddComponent<engine::TweenPosition>();
    mover->from = kMoverFrom;
    mover->to = kMoverTo;
    mover->duration = 0.3f;
    mover->SetEnabled(false);
    popup->SingleUnitMover = mover;

    engine::GameObject* multi = unit_layout::Group(window, "MultiResults");
    popup->MultiResults = multi;
    for (int i = 0; i < kMostCards; ++i) {
        // Columns are centred on 0: with five in a row, column 0 is at 215 * (0 - 2) = -430 and
        // column 4 at 430. Card 7 is column 2 of the lower row, at 0, -134. Dividing by 2.0f keeps
        // the centre exact for an even row as well.
        const float x = kCardStepX * (static_cast<float>(i % kCardsInRow) - (kCardsInRow - 1) / 2.0f);
        const float y = i < kCardsInRow ? kCardRowY : -kCardRowY;
        GotchaResultCell* each = GotchaResultCell::Build(multi, "Reward" + std::to_string(i), x, y);
        // The card and its tween are stored at the same index, which MultipleReveal relies on when
        // it fills one and plays the other.
        popup->MultiRewards[static_cast<size_t>(i)] = each;
        popup->MultiRewardAppears[static_cast<size_t>(i)] =
            Appear(each->gameObject(), 0.2f, engine::Vector3{1, 1, 1});
    }
    popup->CloseButton = dialog::Button(
                             window, "CloseButton", "button_blue", "Ok", 0, -300,
                             [popup] { popup->ClosePopup(); }, "ClosePopup", unit_layout::kSmallLook)
                             ->gameObject();
}

namespace {

// Constructed before main as a namespace-scope object, it ties the popup kind that Open asks for
// to the function that builds it.
const PopupRegistration kRegistration{
    {.kind = ZrPopupType::GotchaResultPopup, .build = &GotchaResultPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
