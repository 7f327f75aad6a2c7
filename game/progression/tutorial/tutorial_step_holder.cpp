/*
 * Writes the tutorial's script as data: each builder function returns a step whose actions pair a
 * condition to start with a condition to be done. Most of these conditions are closures over live
 * popup, decoration or store state, evaluated when the play asks and not when the script is built.
 * GetStep builds all five steps together on first use and afterwards hands out pointers to them.
 * The holder keeps ownership, and Reset ends those pointers' lives.
 */
#include "game/progression/tutorial/tutorial_step_holder.h"

#include <functional>
#include <optional>
#include <vector>

#include "game/ports/main_menu_port.h"
#include "game/ports/tutorial_port.h"
#include "game/town/decoration_data.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "game/units/hero_data_row.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"

namespace game {
namespace {

using Condition = std::function<bool()>;

TutorialPort& Views() {
    return TutorialPort::Current();
}

bool Open(TutorialPopup popup) {
    return Views().IsPopupOpen(popup);
}

// The popup is captured by value, as the returned closure outlives this call; each evaluation asks
// the port again.
Condition IsOpen(TutorialPopup popup) {
    return [popup] { return Open(popup); };
}

Condition IsClosed(TutorialPopup popup) {
    return [popup] { return !Open(popup); };
}

// A town area of the decoration step, in the order front, back, sky.
struct Area {
    // Functions and not references, so the slots and the table are looked up at each use.
    DecoIndexWrapper& (*slots)();
    DecorationData& (DecorationModel::*table)();
    TutorialTarget firstCellTopSlot;
};

// A function-local static, because the closures made in PurchaseDecos keep references to its
// elements long after that function has returned.
const std::array<Area, 3>& Areas() {
    static const std::array<Area, 3> areas{{
        {&DecorationStatus::Front, &DecorationModel::FrontData, TutorialTarget::DecoFrontFirstCellTopSlot},
        {&DecorationStatus::Back, &DecorationModel::BackData, TutorialTarget::DecoBackFirstCellTopSlot},
        {&DecorationStatus::Sky, &DecorationModel::SkyData, TutorialTarget::DecoSkyFirstCellTopSlot},
    }};
    return areas;
}

bool HasDecoration(const Area& area) {
    return area.slots().DecorationPoint() > 0;
}

// The price of the first decoration of each area, each in its own currency.
void EarnFirstDecorationPrices() {
    DecorationModel& model = DecorationModel::Instance();
    // Without tables nothing is earned, but the menu's resource display is still refreshed. An
    // area with no row 0 is passed over and the others still pay.
    if (model.HasTables()) {
        for (const Area& area : Areas()) {
            if (const DecorationDataRow* row = (model.*area.table)().Get(0)) {
                row->Price().Earn();
            }
        }
    }
    MainMenuPort::Current().UpdateResource();
}

void EarnSecondStoreBuildPrice() {
    if (const HeroDataRow* row = UnitModel::Instance().GetData(TutorialStepHolder::SecondHeroIndex)) {
        // A hero row may carry no build price; then nothing is granted.
        if (std::optional<ZrResource> price = row->BuildPrice()) {
            price->Earn();
        }
    }
    MainMenuPort::Current().UpdateResource();
}

bool MoreThanOneStore() {
    return HeroStoreStatus::GetOpenedTowerNumber() > 1;
}

std::unique_ptr<TutorialStep> OpenPurchaseStorePopup() {
    std::vector<TutorialUserAction> actions;
    actions.emplace_back(nullptr, TutorialTarget::PurchaseStoreButton,
                         IsOpen(TutorialPopup::HeroStorePurchase));
    return std::make_unique<TutorialStep>(std::vector<TutorialMessage>{}, std::move(actions));
}

std::unique_ptr<TutorialStep> NotEnoughDecoPoint() {
    std::vector<TutorialMessage> messages;
    messages.emplace_back("TutorialNotEnoughDeco", TutorialTarget::ResourcePanelGuide).DelayedStart(3.0f);
    std::vector<TutorialUserAction> actions;
    // Start and end look at the same popup: the action begins while it is open and is done when it
    // has closed. The callback must lift the close lock first, or the player could not do what is
    // asked.
    actions
        .emplace_back(IsOpen(TutorialPopup::HeroStorePurchase), TutorialTarget::HeroStorePopupClose,
                      IsClosed(TutorialPopup::HeroStorePurchase))
        .DoBeforeStart([] { Views().AllowPopupClose(TutorialPopup::HeroStorePurchase); });
    return std::make_unique<TutorialStep>(std::move(messages), std::move(actions));
}

// The decoration button, then a pair of actions for each area still empty (pick its first
// decoration, place it), then closing the popup. Each action keeps its place in the layout of
// all three pairs, so the paid count means the same when a restart leaves pairs out.
std::unique_ptr<TutorialStep> PurchaseDecos() {
    std::vector<TutorialUserAction> actions;
    std::vector<int32_t> places;
    actions.emplace_back(nullptr, TutorialTarget::DecoButton, IsOpen(TutorialPopup::DecorationPurchase),
                         TutorialUserAction::DefaultReward, &EarnFirstDecorationPrices);
    // The button has place 0, so once it has paid, a replay after a restart does not grant the
    // decoration prices a second time.
    places.push_back(0);
    int32_t place = 1;
    for (const Area& area : Areas()) {
        // Decided once, while the script is built; a decoration placed later does not remove its
        // pair. The closures below, by contrast, look at the town each time.
        if (!HasDecoration(area)) {
            // Picking pays no gems and is done when the popup is hidden, not closed, as the player
            // then places the decoration in the village. The second action is done when the area
            // has decoration points.
            actions
                .emplace_back(
                    IsOpen(TutorialPopup::DecorationPurchase), area.firstCellTopSlot,
                    [] { return Views().IsPopupHidden(TutorialPopup::DecorationPurchase); }, 0)
                .SetSubMessage("TutorialSeeDecoPoint");
            // The village shows where the decoration may go; the first such slot is highlighted.
            actions
                .emplace_back(nullptr, TutorialTarget::FreeDecorationSlot,
                              [&area] { return HasDecoration(area); })
                .SetSubMessage("TutorialPlaceDeco");
            places.push_back(place);
            places.push_back(place + 1);
        }
        // Advances for left-out pairs too: front has places 1 and 2, back 3 and 4, sky 5 and 6. If
        // front is already decorated, the list is 0, 3, 4, 5, 6 and then 7 for closing, so a saved
        // count of 3 still means the button and the front pair.
        place += 2;
    }
    // Sky comes last in the order, so by the time closing is reached the other areas' pairs have
    // been played or left out.
    const Area& sky = Areas()[2];
    actions
        .emplace_back([&sky] { return HasDecoration(sky); }, TutorialTarget::DecoPopupClose,
                      IsClosed(TutorialPopup::DecorationPurchase))
        .DoBeforeStart([] { Views().AllowPopupClose(TutorialPopup::DecorationPurchase); });
    places.push_back(place);
    // The places must match the actions one for one; otherwise the step's constructor replaces
    // them with plain numbering and the saved count loses its meaning.
    return std::make_unique<TutorialStep>(std::vector<TutorialMessage>{}, std::move(actions),
                                          std::move(places));
}

std::unique_ptr<TutorialStep> PurhcaseStore() {
    std::vector<TutorialUserAction> actions;
    // Opening the popup is what grants the build price, so the player has it when the next action
    // asks for the store.
    actions.emplace_back(nullptr, TutorialTarget::PurchaseStoreButton,
                         IsOpen(TutorialPopup::HeroStorePurchase), TutorialUserAction::DefaultReward,
                         &EarnSecondStoreBuildPrice);
    // Done when the count of open stores reaches 2. The closing action starts on the same
    // condition, so the popup stays locked until the store is built.
    actions
        .emplace_back(IsOpen(TutorialPopup::HeroStorePurchase), TutorialTarget::HeroStorePopupFirstCell,
                      &MoreThanOneStore)
        .SetSubMessage("TutorialStoreDesc");
    actions
        .emplace_back(&MoreThanOneStore, TutorialTarget::HeroStorePopupClose,
                      IsClosed(TutorialPopup::HeroStorePurchase))
        .DoBeforeStart([] { Views().AllowPopupClose(TutorialPopup::HeroStorePurchase); });
    return std::make_unique<TutorialStep>(std::vector<TutorialMessage>{}, std::move(actions));
}

std::unique_ptr<TutorialStep> LastMessage() {
    std::vector<TutorialMessage> messages;
    // No target is given, so these show on a plain background, and each pays the default gems. The
    // first starts through the play's delay phase, the other two directly on a tap.
    messages.emplace_back("TutorialLastMessage1");
    messages.emplace_back("TutorialLastMessage2");
    messages.emplace_back("TutorialLastMessage3");
    return std::make_unique<TutorialStep>(std::move(messages), std::vector<TutorialUserAction>{});
}

}  // namespace

// Indexed by state, so slot 0 stays empty and slots 1 to 5 hold the steps.
std::array<std::unique_ptr<TutorialStep>, 6>& TutorialStepHolder::TutorialStepDesc() {
    static std::array<std::unique_ptr<TutorialStep>, 6> steps;
    return steps;
}

// Destroys the steps, so a pointer got from GetStep earlier must not be used afterwards; fetch the
// step again. Clearing the flag makes the next request rebuild, with the decorations of that
// moment.
void TutorialStepHolder::Reset() {
    for (std::unique_ptr<TutorialStep>& step : TutorialStepDesc()) {
        step.reset();
    }
    s_built = false;
}

// The index is set before the move, which leaves the parameter null. It ties the step to its
// state's saved paid counts.
void TutorialStepHolder::setStep(TutorialState state, std::unique_ptr<TutorialStep> step) {
    step->SetIndex(state);
    TutorialStepDesc()[static_cast<size_t>(state)] = std::move(step);
}

// Builds every step at once, so the areas left out of state 3 are settled when the first step is
// requested, even if that happens in state 1.
void TutorialStepHolder::Build() {
    setStep(TutorialState::OpenPurchaseStorePopup, OpenPurchaseStorePopup());
    setStep(TutorialState::NotEnoughDecoPoint, NotEnoughDecoPoint());
    setStep(TutorialState::PurchaseDecos, PurchaseDecos());
    setStep(TutorialState::PurhcaseStore, PurhcaseStore());
    setStep(TutorialState::LastMessage, LastMessage());
    s_built = true;
}

TutorialStep* TutorialStepHolder::GetStep(TutorialState state) {
    const auto index = static_cast<int32_t>(state);
    // States 0 and 6 have no step, and neither has a value outside the enum; returning here also
    // keeps the array index in range.
    if (index <= 0 || index > static_cast<int32_t>(TutorialState::LastMessage)) {
        return nullptr;
    }
    if (!s_built) {
        Build();
    }
    return TutorialStepDesc()[static_cast<size_t>(index)].get();
}

}  // namespace game
