/*
 * Decides what a draw costs, takes the payment and hands out the result. Most functions switch on
 * the family and pass the kind, cast to that family's enum, to its gotcha model or to the balance
 * constants. PriceOf holds the rules of refusal, and Buy relies on them before it pays, makes the
 * items, marks the day and counts. Day marks and draw counters live in the CommonStatus record.
 */
#include "game/town/gotcha_purchase.h"

#include "framework/time/session_clock.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_gotcha.h"
#include "game/core/common_status.h"
#include "game/items/equipment_gotcha_model.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_gotcha_model.h"
#include "game/items/pet_status.h"
#include "game/items/rune.h"
#include "game/items/rune_gotcha_model.h"
#include "game/skills/hero_fragment_gotcha_model.h"
#include "game/skills/skill_book_gotcha_model.h"

namespace game {

namespace {

using Int32 = framework::SecValueInt32;

// The cast checks nothing, so a kind should have passed KindInRange for its family first.
template <typename Kind>
Kind As(int32_t kind) {
    return static_cast<Kind>(kind);
}

// Hero pieces have no kind that is limited to once a day, so the daily rules are skipped for them.
bool HasDailyKind(GotchaFamily family) {
    return family != GotchaFamily::Piece;
}

// The end marker NumberOfFamilies has 0 kinds, so no kind is in range for it and PriceOf refuses
// such a draw.
bool KindInRange(const GotchaDraw& draw) {
    return draw.kind >= 0 && draw.kind < GotchaPurchase::KindCount(draw.family);
}

// The family's draw counter of the kind in the player record.
Int32* Counter(const GotchaDraw& draw) {
    CommonStatus& status = CommonStatus::Instance();
    const auto kind = static_cast<size_t>(draw.kind);
    switch (draw.family) {
        case GotchaFamily::Piece:
            // at() throws on an index outside the array; Buy gets here only with a kind that
            // PriceOf has already checked.
            return &status.PieceGotchaCounts.at(kind);
        case GotchaFamily::Rune:
            return &status.RuneGotchaCounts.at(kind);
        case GotchaFamily::Equip:
            return &status.EquipGotchaCounts.at(kind);
        case GotchaFamily::Pet:
            return &status.PetGotchaCounts.at(kind);
        case GotchaFamily::SkillBook:
            return &status.SkillGotchaCounts.at(kind);
        case GotchaFamily::NumberOfFamilies:
            break;
    }
    return nullptr;
}

// Makes the family's items; a ticket draw of runes, equipment and pets uses the ticket odds.
GotchaReward Make(const GotchaDraw& draw, bool byTicket) {
    GotchaReward reward;
    switch (draw.family) {
        case GotchaFamily::Piece: {
            ZrResource pieces = HeroPieceGotchaModel::MakeReward(As<PieceGotchaType>(draw.kind));
            // Pieces are a resource and are credited right here. The copy in the reward tells the
            // caller what was earned, so earning it again would pay twice.
            pieces.Earn();
            reward.pieces = pieces.Clone();
            break;
        }
        case GotchaFamily::Rune:
            // The flag is true for a draw paid with currency and false for a ticket, hence the
            // negation here and in the equipment and pet cases.
            reward.runes = RuneGotchaModel::MakeReward(As<RuneGotchaType>(draw.kind), !byTicket);
            break;
        case GotchaFamily::Equip:
            reward.equipments =
                EquipmentGotchaModel::MakeReward(As<EquipmentGotchaType>(draw.kind), !byTicket);
            break;
        case GotchaFamily::Pet:
            reward.pets = PetGotchaModel::MakeReward(As<PetGotchaType>(draw.kind), !byTicket);
            break;
        case GotchaFamily::SkillBook:
            reward.books = SkillBookGotchaModel::MakeReward(As<SkillBookGotchaType>(draw.kind),
                                                            byTicket ? SKillBookGenType::Drop : draw.by);
            break;
        case GotchaFamily::NumberOfFamilies:
            break;
    }
    return reward;
}

}  // namespace

// The four families other than pieces share the skill-book count.
int32_t GotchaPurchase::KindCount(GotchaFamily family) {
    if (family == GotchaFamily::Piece) {
        return HeroPieceGotchaModel::NumberOfGotcha;
    }
    return family == GotchaFamily::NumberOfFamilies ? 0 : SkillBookGotchaModel::NumberOfGotcha;
}

int32_t GotchaPurchase::RewardAmount(GotchaFamily family, int32_t kind) {
    const CommonHeader_Gotcha& gotcha = CommonHeader::Gotcha();
    switch (family) {
        case GotchaFamily::Piece:
            return gotcha.RewardAmount(As<PieceGotchaType>(kind));
        case GotchaFamily::Rune:
            return gotcha.RewardAmount(As<RuneGotchaType>(kind));
        case GotchaFamily::Equip:
            return gotcha.RewardAmount(As<EquipmentGotchaType>(kind));
        case GotchaFamily::Pet:
            return gotcha.RewardAmount(As<PetGotchaType>(kind));
        case GotchaFamily::SkillBook:
            return gotcha.RewardAmount(As<SkillBookGotchaType>(kind));
        case GotchaFamily::NumberOfFamilies:
            break;
    }
    return 0;
}

std::string GotchaPurchase::Name(GotchaFamily family, int32_t kind) {
    switch (family) {
        case GotchaFamily::Piece:
            return HeroPieceGotchaModel::ToName(As<PieceGotchaType>(kind));
        case GotchaFamily::Rune:
            return RuneGotchaModel::ToName(As<RuneGotchaType>(kind));
        case GotchaFamily::Equip:
            return EquipmentGotchaModel::ToName(As<EquipmentGotchaType>(kind));
        case GotchaFamily::Pet:
            return PetGotchaModel::ToName(As<PetGotchaType>(kind));
        case GotchaFamily::SkillBook:
            return SkillBookGotchaModel::ToName(As<SkillBookGotchaType>(kind));
        case GotchaFamily::NumberOfFamilies:
            break;
    }
    return {};
}

ZrResourceTypes GotchaPurchase::Ticket(GotchaFamily family, int32_t kind) {
    switch (family) {
        case GotchaFamily::Piece:
            return HeroPieceGotchaModel::ToTicket(As<PieceGotchaType>(kind));
        case GotchaFamily::Rune:
            return RuneGotchaModel::ToTicket(kind);
        case GotchaFamily::Equip:
            return EquipmentGotchaModel::ToTicket(kind);
        case GotchaFamily::Pet:
            return PetGotchaModel::ToTicket(kind);
        case GotchaFamily::SkillBook:
            return SkillBookGotchaModel::ToTicket(As<SkillBookGotchaType>(kind));
        case GotchaFamily::NumberOfFamilies:
            break;
    }
    // NumberOfTypes stands for no ticket at all and is not a resource to be looked up.
    return ZrResourceTypes::NumberOfTypes;
}

int64_t GotchaPurchase::TicketsHeld(GotchaFamily family, int32_t kind) {
    // An unknown kind is stopped before the ticket lookup and simply counts as none held.
    if (!KindInRange({family, kind})) {
        return 0;
    }
    return ZrResource::Value(Ticket(family, kind));
}

ZrResource GotchaPurchase::CurrencyPrice(const GotchaDraw& draw) {
    const CommonHeader_Gotcha& gotcha = CommonHeader::Gotcha();
    switch (draw.family) {
        case GotchaFamily::Piece:
            return gotcha.Price(As<PieceGotchaType>(draw.kind));
        case GotchaFamily::Rune:
            return gotcha.Price(As<RuneGotchaType>(draw.kind));
        case GotchaFamily::Equip:
            return gotcha.Price(As<EquipmentGotchaType>(draw.kind));
        case GotchaFamily::Pet:
            return gotcha.Price(As<PetGotchaType>(draw.kind));
        case GotchaFamily::SkillBook: {
            // Any button other than black gold is priced as the gem button, so a stray generation
            // type still gets a gem price.
            const SKillBookGenType by =
                draw.by == SKillBookGenType::BlackGoldGacha ? draw.by : SKillBookGenType::GemGacha;
            return *gotcha.Price(As<SkillBookGotchaType>(draw.kind), by);
        }
        case GotchaFamily::NumberOfFamilies:
            break;
    }
    return ZrResource(ZrResourceTypes::Gem, 0);
}

std::optional<int32_t> GotchaPurchase::TodayMark() {
    const framework::SessionClock* clock = framework::SessionClock::Current();
    // No clock and a clock without a known day give the same empty answer, so callers need a
    // single test.
    return clock != nullptr ? clock->TodayNumber() : std::nullopt;
}

framework::SecValueInt32* GotchaPurchase::DailyMark(GotchaFamily family) {
    CommonStatus& status = CommonStatus::Instance();
    switch (family) {
        case GotchaFamily::Rune:
            return &status.RuneGotchaOneADay;
        case GotchaFamily::Equip:
            return &status.EquipGotchaOneADay;
        case GotchaFamily::Pet:
            return &status.PetGotchaOneADay;
        case GotchaFamily::SkillBook:
            return &status.SkillGotchaOneADay;
        case GotchaFamily::Piece:
        case GotchaFamily::NumberOfFamilies:
            break;
    }
    return nullptr;
}

bool GotchaPurchase::DailyGemDrawOpen(GotchaFamily family) {
    const framework::SecValueInt32* mark = DailyMark(family);
    const std::optional<int32_t> today = TodayMark();
    // Buying writes today's number into the mark, which closes the draw until the number grows. A
    // mark above today's number, as after the clock is set back, keeps it closed too.
    return mark != nullptr && today.has_value() && mark->Value() < *today;
}

// The order of the checks is the rule: range, then the black-gold refusal, then the ticket, then
// the daily limit, then the currency price.
std::optional<ZrResource> GotchaPurchase::PriceOf(const GotchaDraw& draw) {
    if (!KindInRange(draw)) {
        return std::nullopt;
    }
    const bool daily = HasDailyKind(draw.family) && draw.kind == kPremiumDaily;
    const bool byBlackGold =
        draw.family == GotchaFamily::SkillBook && draw.by == SKillBookGenType::BlackGoldGacha;
    // Tested before tickets, so holding a ticket does not open this combination.
    if (daily && byBlackGold) {
        return std::nullopt;
    }
    // Tickets come before the daily limit, so the daily kind can be drawn by ticket again on the
    // same day or while no day is known. On the black-gold button a held ticket is left unspent.
    if (!byBlackGold && HasTicket(draw.family, draw.kind)) {
        return ZrResource(Ticket(draw.family, draw.kind), 1);
    }
    if (daily && !DailyGemDrawOpen(draw.family)) {
        return std::nullopt;
    }
    return CurrencyPrice(draw);
}

// The price is worked out anew, so a price shown earlier may differ from the one paid, for example
// when the last ticket has gone since.
std::optional<GotchaReward> GotchaPurchase::Buy(const GotchaDraw& draw) {
    std::optional<ZrResource> price = PriceOf(draw);
    // Both refusals return before anything is paid or counted.
    if (!price || !price->IsEnoughForConsume()) {
        return std::nullopt;
    }
    // PriceOf does not say which way it chose, so the type of the price tells: the kind's own
    // ticket type means a ticket draw.
    const bool byTicket = price->Type() == Ticket(draw.family, draw.kind);
    price->Consume();
    GotchaReward reward = Make(draw, byTicket);
    // A ticket draw leaves the mark alone, so today's gem draw stays available.
    if (HasDailyKind(draw.family) && draw.kind == kPremiumDaily && !byTicket) {
        if (framework::SecValueInt32* mark = DailyMark(draw.family)) {
            // The day is read without a test because PriceOf gives a currency price for the daily
            // kind only when a day is known.
            mark->SetValue(*TodayMark());
        }
    }
    if (Int32* counter = Counter(draw)) {
        counter->Add(1);
    }
    // Runs after the counter has gone up, so the total it checks includes this draw.
    CommonStatus::Instance().CheckGotchaCount();
    return reward;
}

}  // namespace game
