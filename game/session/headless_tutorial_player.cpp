/*
 * Plays the tutorial from the state its port calls leave behind. ShowMessage, HighlightTarget and
 * their closing counterparts record what is on show, and Step turns that record into a tap or an
 * action on the game models. The popups are a pair of flags each, open and hidden, which the
 * port's queries read back, so an action here is visible to whoever asks through the port. A
 * decoration takes two actions: one picks its cell, a later one places it.
 */
#include "game/session/headless_tutorial_player.h"

#include "engine/core/log.h"
#include "engine/routines/waits.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/progression/tutorial/tutorial_play.h"
#include "game/town/decoration_data.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "game/town/land_status.h"
#include "game/units/hero_base.h"
#include "game/units/hero_data_row.h"
#include "game/units/hero_holder.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"

namespace game {
namespace {

// The popup's value is the index into m_open and m_hidden. Both hold two entries and are read
// unchecked, so a further popup needs larger arrays.
size_t Index(TutorialPopup popup) {
    return static_cast<size_t>(popup);
}

}  // namespace

// m_installed is the last member declared, so the port is installed after the other members are
// ready and its handle is destroyed before them.
HeadlessTutorialPlayer::HeadlessTutorialPlayer(std::shared_ptr<TutorialPlay> play)
    : m_play(std::move(play)), m_installed(TutorialPort::Install(*this)) {}

engine::Routine HeadlessTutorialPlayer::Run(std::weak_ptr<HeadlessTutorialPlayer> player) {
    for (;;) {
        // The wait comes before the lock, and self ends with each turn of the loop. The routine
        // therefore holds no ownership between frames: once the last outside owner lets go, the
        // next lock fails and the loop ends.
        co_await engine::NextFrame{};
        const std::shared_ptr<HeadlessTutorialPlayer> self = player.lock();
        if (!self) {
            break;
        }
        self->Step();
    }
}

void HeadlessTutorialPlayer::ShowMessage(const std::string& textKey, TutorialTarget /*target*/,
                                         int64_t /*gems*/) {
    m_message = textKey;
}

void HeadlessTutorialPlayer::CloseMessage() {
    m_message.clear();
}

void HeadlessTutorialPlayer::HighlightTarget(TutorialTarget target, int64_t /*gems*/,
                                             const std::string& /*subMessageKey*/) {
    m_highlighted = target;
}

void HeadlessTutorialPlayer::HideAction() {
    m_highlighted.reset();
}

bool HeadlessTutorialPlayer::IsPopupOpen(TutorialPopup popup) {
    return m_open[Index(popup)];
}

bool HeadlessTutorialPlayer::IsPopupHidden(TutorialPopup popup) {
    return m_hidden[Index(popup)];
}

void HeadlessTutorialPlayer::Tap() {
    if (m_play) {
        m_play->TapMessage();
    }
}

// One frame does one thing: while the play accepts a tap, the highlighted target waits for a later
// step.
void HeadlessTutorialPlayer::Step() {
    if (m_play && m_play->AcceptsTap()) {
        Tap();
    } else {
        Act();
    }
}

bool HeadlessTutorialPlayer::Act() {
    if (!m_highlighted) {
        return false;
    }
    const size_t store = Index(TutorialPopup::HeroStorePurchase);
    const size_t deco = Index(TutorialPopup::DecorationPurchase);
    switch (*m_highlighted) {
        case TutorialTarget::PurchaseStoreButton:
            // Act leaves the highlight in place, so the same button may be touched again on the
            // next frame. A popup already open stays open then, even if the model would no longer
            // allow opening it.
            m_open[store] = m_open[store] || TutorialModel::CanOpenStorePurchase();
            break;
        case TutorialTarget::HeroStorePopupClose:
            m_open[store] = false;
            break;
        case TutorialTarget::HeroStorePopupFirstCell:
            BuildSecondStore();
            break;
        case TutorialTarget::DecoButton:
            m_open[deco] = m_open[deco] || TutorialModel::CanOpenDecorationPurchase();
            break;
        case TutorialTarget::DecoFrontFirstCellTopSlot:
        case TutorialTarget::DecoBackFirstCellTopSlot:
        case TutorialTarget::DecoSkyFirstCellTopSlot:
            // The popup counts as open while hidden; only the hidden flag changes until the
            // decoration is placed. The pick is kept apart from m_highlighted because the
            // highlight moves on before the placing.
            m_picked = m_highlighted;
            m_hidden[deco] = true;
            break;
        case TutorialTarget::None:
        case TutorialTarget::FreeDecorationSlot:
            PlacePickedDecoration();
            break;
        case TutorialTarget::DecoPopupClose:
            m_open[deco] = false;
            break;
        case TutorialTarget::ResourcePanelGuide:
            Tap();
            break;
    }
    return true;
}

// As the hero-store popup's purchase of its first cell, the first hero type without a store:
// its tier C hero's build price paid, the hero opened, its store set on the land.
void HeadlessTutorialPlayer::BuildSecondStore() {
    UnitModel& units = UnitModel::Instance();
    int32_t type = 0;
    while (type < NumberOfHeroTypes && HeroStoreStatus::IsPurchased(type, 0)) {
        ++type;
    }
    const HeroDataRow* row = units.GetData(type, 0);
    HeroBase* hero = row != nullptr ? HeroHolder::Get(type, 0) : nullptr;
    // A missing data row leaves hero null as well, so this test also guards the dereference of
    // row.
    if (hero == nullptr || !units.CheckOpenCondition(*row)) {
        engine::Log::Warning("The headless tutorial player cannot build the store of hero type {}", type);
        return;
    }
    std::optional<ZrResource> price = row->BuildPrice();
    if (price && !price->IsEnoughForConsume()) {
        engine::Log::Warning("The headless tutorial player cannot pay the store of hero type {}", type);
        return;
    }
    units.OpenHero(*hero);
    LandStatus::AddTower(type);
}

// As placing a decoration bought in the popup: its price paid, set on the first slots it fits.
void HeadlessTutorialPlayer::PlacePickedDecoration() {
    if (!m_picked) {
        return;
    }
    DecorationModel& model = DecorationModel::Instance();
    DecoIndexWrapper* slots = nullptr;
    DecorationData* table = nullptr;
    if (*m_picked == TutorialTarget::DecoFrontFirstCellTopSlot) {
        slots = &DecorationStatus::Front();
        table = &model.FrontData();
    } else if (*m_picked == TutorialTarget::DecoBackFirstCellTopSlot) {
        slots = &DecorationStatus::Back();
        table = &model.BackData();
    } else {
        slots = &DecorationStatus::Sky();
        table = &model.SkyData();
    }
    // The pick is spent and the popup shown again before anything can fail. Each early return
    // below thus leaves no stale pick, and a repeated placing action returns at the top without
    // paying twice.
    m_picked.reset();
    m_hidden[Index(TutorialPopup::DecorationPurchase)] = false;
    const DecorationDataRow* row = model.HasTables() ? table->Get(0) : nullptr;
    if (row == nullptr) {
        return;
    }
    ZrResource price = row->Price();
    if (!price.IsEnoughForConsume()) {
        engine::Log::Warning("The headless tutorial player cannot pay the decoration");
        return;
    }
    // The price is consumed once a fitting slot is found, so a full area costs nothing.
    for (int32_t slot = 0; slot < slots->size(); ++slot) {
        if (slots->CanPlace(slot, *row)) {
            price.Consume();
            slots->Place(slot, *row);
            return;
        }
    }
    engine::Log::Warning("The headless tutorial player finds no room for the decoration");
}

}  // namespace game
