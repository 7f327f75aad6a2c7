// Equipping as the player does it on the main screen, by taps from the menu's laboratory: an
// equipment item put on the captain, taken off and put on again by the automatic button; a pet
// the same way for the tier C hero, whose figures walking in the village and fighting in the
// dungeon show the pet once the pet popup closes; a rune put in the captain's first slot, taken
// out and put in again, and a soul-stone slot bought; all of it still there after the game starts
// again from its save.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battleview/units/hero_unit_view.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/hero.h"
#include "game/items/equipment_model.h"
#include "game/items/pet_model.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/support/starting_state.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/units/item_equip_popup.h"
#include "ui/units/item_select_popup.h"
#include "ui/units/laboratory_popup.h"
#include "ui/units/rune_equipment_popup.h"

namespace {

using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;

constexpr int32_t kCaptainIndex = 1000;
// The hero of the store the tutorial builds: type 0, tier C.
constexpr int32_t kFirstHero = 0;

class EquipFlowTest : public screenstest::MainScreenFixture {
protected:
    static std::shared_ptr<game::Equipment> Equipment(int32_t owner, int32_t att, int32_t hp) {
        auto item = std::make_shared<game::Equipment>(game::EquipmentModel::MakeUUID(), owner, 0, 0,
                                                      framework::SecValueRatio(att, 10000),
                                                      framework::SecValueRatio(hp, 10000));
        game::EquipmentStatus::Instance().Add(item);
        return item;
    }
    static std::shared_ptr<game::Pet> Pet(int32_t owner, int32_t damage) {
        auto pet = std::make_shared<game::Pet>(
            game::PetModel::MakeUUID(), owner, 0, 0, framework::SecValueRatio(damage, 10000),
            framework::SecValueRatio(10, 10000), framework::SecValueRatio(5, 10000));
        game::PetStatus::Instance().Add(pet);
        return pet;
    }
    // The place of the select popup showing the item, or its remove place for none.
    template <typename F>
    static ui::ItemSelectCellSlot<F>* PlaceOf(const typename F::Item* item) {
        ui::ItemSelectCellSlot<F>* found = nullptr;
        ui::ItemSelectPopup<F>* popup = ui::ItemSelectPopup<F>::Instance();
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) {
            return nullptr;
        }
        popup->Grid->template IterateAction<ui::ItemSelectCell<F>>([&](ui::ItemSelectCell<F>& cell) {
            for (auto& slot : cell.Slots) {
                const bool removePlace = slot->UnEquipButton->ActiveSelf();
                if (slot->gameObject()->ActiveSelf() &&
                    (item == nullptr ? removePlace : !removePlace && slot->ShownItem().get() == item)) {
                    found = slot.Get();
                }
            }
        });
        return found;
    }
    // Picks the item (none: removes) in the open select popup by taps.
    template <typename F>
    void Pick(const typename F::Item* item) {
        ui::ItemSelectCellSlot<F>* place = PlaceOf<F>(item);
        ASSERT_NE(place, nullptr);
        if (item == nullptr) {
            TapAndSettle(place->UnEquipButton.Get());
        } else {
            TapAndSettle(Find(place, "NormalParts/Touch"));
            if constexpr (F::kTwoTouches) {
                ASSERT_TRUE(place->EquipButton->ActiveSelf());
                TapAndSettle(place->EquipButton.Get());
            }
        }
        ASSERT_TRUE(Until([] { return ui::ItemSelectPopup<F>::Instance() == nullptr; }));
    }
    static game::EquippableItem* Worn(int32_t heroIndex, bool pet) {
        std::shared_ptr<game::Hero> hero = game::Hero::MakeByIndex(heroIndex);
        return pet ? hero->Status().Pet() : hero->Status().Equipment();
    }
    // Whether the figure shows its pet.
    static bool ShowsPet(const std::shared_ptr<game::Hero>& hero) {
        auto view = std::dynamic_pointer_cast<battleview::HeroUnitView>(hero->View());
        if (!view || view->SkeletonView() == nullptr) {
            ADD_FAILURE() << "no figure";
            return false;
        }
        return view->SkeletonView()->Skeleton()->GetSkeleton().FindSlot("pet")->attachment != nullptr;
    }
    static std::shared_ptr<game::Hero> Find(const std::vector<std::shared_ptr<game::Hero>>& heroes) {
        for (const std::shared_ptr<game::Hero>& hero : heroes) {
            if (hero->HeroIndex() == kFirstHero && hero->ViewIsPrepared()) {
                return hero;
            }
        }
        return nullptr;
    }
    using screenstest::MainScreenFixture::Find;
};

TEST_F(EquipFlowTest, EquipmentPetsAndRunesAreWornTakenOffAutoEquippedAndSaved) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto weak = Equipment(kCaptainIndex, 100, 100);
    auto strong = Equipment(kCaptainIndex, 900, 900);
    TapAndSettle(Find(Menu(), "Buttons/Laboratory"));
    ui::LaboratoryPopup* lab = ui::LaboratoryPopup::Instance();
    ASSERT_NE(lab, nullptr);
    EXPECT_TRUE(lab->EquipNoti->ActiveSelf());

    // Equipment on the captain: picked, taken off, then the best by the automatic button.
    TapAndSettle(Find(lab, "Window/EquipmentEquip"));
    ui::EquipmentEquipPopup* equipment = ui::EquipmentEquipPopup::Instance();
    ASSERT_NE(equipment, nullptr);
    ui::ItemEquipCellSlot<ui::EquipmentItems>* captain = equipment->SlotOf(kCaptainIndex);
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(equipment->Rows()[0]->Get(0), captain->Data()) << "the captain's slot first";
    TapAndSettle(Find(captain, "Touch"));
    ASSERT_NO_FATAL_FAILURE(Pick<ui::EquipmentItems>(weak.get()));
    EXPECT_EQ(Worn(kCaptainIndex, false), weak.get());
    EXPECT_TRUE(captain->Equipped->ActiveSelf());
    TapAndSettle(Find(captain, "Touch"));
    ASSERT_NO_FATAL_FAILURE(Pick<ui::EquipmentItems>(nullptr));
    EXPECT_EQ(Worn(kCaptainIndex, false), nullptr);
    EXPECT_TRUE(captain->Empty->ActiveSelf());
    TapAndSettle(Find(equipment, "Window/AutoEquip"));
    EXPECT_EQ(Worn(kCaptainIndex, false), strong.get());
    TapAndSettle(Find(equipment, "Window/CloseButton"));
    ASSERT_TRUE(Until([] { return ui::EquipmentEquipPopup::Instance() == nullptr; }));
    EXPECT_FALSE(lab->EquipNoti->ActiveSelf()) << "closing told the laboratory";

    // A pet for the first hero, whose figures walk in the village and fight in the dungeon.
    auto small = Pet(kFirstHero, 100);
    auto big = Pet(kFirstHero, 900);
    ASSERT_TRUE(Until(
        [] {
            return Find(game::BattleModel::Dungeon().InDungeon()) != nullptr &&
                   Find(game::BattleModel::Dungeon().Village().Heroes()) != nullptr;
        },
        60.0f));
    const std::shared_ptr<game::Hero> fighter = Find(game::BattleModel::Dungeon().InDungeon());
    const std::shared_ptr<game::Hero> walker = Find(game::BattleModel::Dungeon().Village().Heroes());
    // The game stands still meanwhile, so both stay where they are; the popups count real time.
    engine::Time::SetTimeScale(0.0f);
    struct TimeBack {
        ~TimeBack() { engine::Time::SetTimeScale(1.0f); }
    } timeBack;
    TapAndSettle(Find(lab, "Window/PetEquip"));
    ui::PetEquipPopup* pets = ui::PetEquipPopup::Instance();
    ASSERT_NE(pets, nullptr);
    ui::ItemEquipCellSlot<ui::PetItems>* hero = pets->SlotOf(kFirstHero);
    ASSERT_NE(hero, nullptr);
    TapAndSettle(Find(hero, "Touch"));
    ASSERT_NO_FATAL_FAILURE(Pick<ui::PetItems>(small.get()));
    EXPECT_EQ(Worn(kFirstHero, true), small.get());
    TapAndSettle(Find(hero, "Touch"));
    ASSERT_NO_FATAL_FAILURE(Pick<ui::PetItems>(nullptr));
    EXPECT_EQ(Worn(kFirstHero, true), nullptr);
    TapAndSettle(Find(pets, "Window/AutoEquip"));
    EXPECT_EQ(Worn(kFirstHero, true), big.get());
    EXPECT_FALSE(ShowsPet(fighter)) << "the figures follow when the popup closes";
    EXPECT_FALSE(ShowsPet(walker));
    TapAndSettle(Find(pets, "Window/CloseButton"));
    ASSERT_TRUE(Until([] { return ui::PetEquipPopup::Instance() == nullptr; }));
    EXPECT_TRUE(ShowsPet(fighter));
    EXPECT_TRUE(ShowsPet(walker));
    engine::Time::SetTimeScale(1.0f);

    // A rune in the captain's first slot, taken out, put in again; a soul-stone slot bought.
    auto rune = game::RuneModel::Make(0, 1);
    ASSERT_NE(rune, nullptr);
    TapAndSettle(Find(lab, "Window/RuneEquipment"));
    ui::RuneEquipmentPopup* runes = ui::RuneEquipmentPopup::Instance();
    ASSERT_NE(runes, nullptr);
    ui::RuneEquipmentPopupCell* row = nullptr;
    runes->Grid->IterateAction<ui::RuneEquipmentPopupCell>([&](ui::RuneEquipmentPopupCell& cell) {
        auto* data = dynamic_cast<ui::RuneEquipmentPopupCellData*>(cell.Data());
        if (data != nullptr && data->Hero().IsCaptain()) {
            row = &cell;
        }
    });
    ASSERT_NE(row, nullptr);
    game::RuneDeck& deck = game::RuneStatus::Instance().m_captainDeck;
    ui::RuneEquipmentPopupRuneSlot* first = row->RuneSlots[0].Get();
    const std::vector<const game::Rune*> picks{rune.get(), nullptr, rune.get()};
    for (const game::Rune* pick : picks) {
        TapAndSettle(Find(first, "Touch"));
        ASSERT_NO_FATAL_FAILURE(Pick<ui::RuneItems>(pick));
        EXPECT_EQ(deck.GetRune(0).get(), pick);
        EXPECT_EQ(first->Equipped->ActiveSelf(), pick != nullptr);
    }
    SetHeld(ZrResourceTypes::SoulStone, 200);
    ui::RuneEquipmentPopupRuneSlot* soul = row->RuneSlots[game::RuneDeck::NumberOfNormalSlot].Get();
    TapAndSettle(Find(soul, "Touch"));
    ASSERT_NE(ui::AskWithPricePopup::Instance(), nullptr);
    TapAndSettle(Find(ui::AskWithPricePopup::Instance(), "Window/BuyButton"));
    EXPECT_EQ(deck.OpenedSoulSlot(), 1);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 0);
    EXPECT_TRUE(soul->Empty->ActiveSelf());
    TapAndSettle(Find(runes, "Window/CloseButton"));
    ASSERT_TRUE(Until([] { return ui::RuneEquipmentPopup::Instance() == nullptr; }));

    const int32_t strongId = strong->UUID();
    const int32_t bigId = big->UUID();
    const int32_t runeId = rune->UUID();
    ASSERT_NO_FATAL_FAILURE(Restart());
    game::EquippableItem* wornEquipment = Worn(kCaptainIndex, false);
    ASSERT_NE(wornEquipment, nullptr);
    EXPECT_EQ(wornEquipment->UUID(), strongId);
    game::EquippableItem* wornPet = Worn(kFirstHero, true);
    ASSERT_NE(wornPet, nullptr);
    EXPECT_EQ(wornPet->UUID(), bigId);
    const game::RuneDeck& reloaded = game::RuneStatus::Instance().m_captainDeck;
    ASSERT_NE(reloaded.GetRune(0), nullptr);
    EXPECT_EQ(reloaded.GetRune(0)->UUID(), runeId);
    EXPECT_TRUE(reloaded.GetRune(0)->Equipped());
    EXPECT_EQ(reloaded.OpenedSoulSlot(), 1);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 0);
}

}  // namespace
