/*
 * Moves amounts of one resource type in and out of the player's ledgers and maps hero pieces to
 * type numbers and back. Both the member and the static operations end in Apply, which handles a
 * missing ledger in one place. Members reuse a ledger pointer kept in the object, while the static
 * forms look it up on every call. Nothing in the spending path compares the amount with the
 * balance, so callers ask IsEnoughForConsume first.
 */
#include "game/core/zr_resource.h"

#include "engine/core/log.h"
#include "framework/save/resource_log_set.h"
#include "framework/util/util.h"
#include "game/core/common_status.h"

namespace game {

namespace {
constexpr int32_t kFirstPiece = ToInt(ZrResourceTypes::HeroPieceStart);
// The first piece is 18 and 66 types follow from there: 13 hero types of 5 tiers take 18 to 82,
// and the captain takes the last one.
constexpr int32_t kCaptainPiece = kFirstPiece + ZrResource::NumberOfPieceTypes - 1;  // 83
constexpr int32_t kTiers = 5;
}  // namespace

ZrResource::ZrResource(Types type, int64_t amount) : m_type(type), m_amount(amount) {}

ZrResource::ZrResource(Types type, const framework::SecValueInt64& amount) : m_type(type), m_amount(amount) {}

ZrResource ZrResource::Clone() const {
    // Only type and value are passed on, so the clone looks up its ledger itself when first used.
    return ZrResource(m_type, m_amount.Value());
}

std::string ZrResource::AmountString() const {
    return framework::Util::ToAmountString(m_amount.Value());
}

void ZrResource::AddAmount(const ZrResource& rsc) {
    if (rsc.m_type == m_type) {
        m_amount.Add(rsc.m_amount.Value());
    }
}

framework::ResourceLogSet* ZrResource::TargetResource() {
    // A failed lookup leaves the pointer null, so a type without a ledger is looked up again on
    // the next call.
    if (m_targetResource == nullptr) {
        m_targetResource = GetTargetResource(m_type);
    }
    return m_targetResource;
}

int64_t ZrResource::Earn() {
    return Apply(TargetResource(), m_type, Act::Earn, m_amount.Value());
}
int64_t ZrResource::Buy() {
    return Apply(TargetResource(), m_type, Act::Buy, m_amount.Value());
}
int64_t ZrResource::Consume() {
    return Apply(TargetResource(), m_type, Act::Consume, m_amount.Value());
}

bool ZrResource::IsEnoughForConsume() {
    framework::ResourceLogSet* ledger = TargetResource();
    if (ledger == nullptr) {
        engine::Log::Error("Resource type {} has no ledger to spend from", ToInt(m_type));
        return false;
    }
    return ledger->Value() >= m_amount.Value();
}

framework::ResourceLogSet* ZrResource::GetTargetResource(Types type) {
    return CommonStatus::Instance().GetTargetResource(type);
}

int64_t ZrResource::Earn(Types type, int64_t amount) {
    return Apply(GetTargetResource(type), type, Act::Earn, amount);
}
int64_t ZrResource::Buy(Types type, int64_t amount) {
    return Apply(GetTargetResource(type), type, Act::Buy, amount);
}
int64_t ZrResource::Consume(Types type, int64_t amount) {
    return Apply(GetTargetResource(type), type, Act::Consume, amount);
}

int64_t ZrResource::Value(Types type) {
    framework::ResourceLogSet* ledger = GetTargetResource(type);
    if (ledger == nullptr) {
        engine::Log::Error("Resource type {} has no ledger to read", ToInt(type));
        return 0;
    }
    return ledger->Value();
}

int64_t ZrResource::Apply(framework::ResourceLogSet* ledger, Types type, Act act, int64_t amount) {
    if (ledger == nullptr) {
        engine::Log::Error("Resource type {} has no ledger; {} of {} dropped", ToInt(type),
                           act == Act::Consume ? "spending" : "earning", amount);
        // The 0 returned here looks the same as an emptied ledger; only the log tells the two
        // apart.
        return 0;
    }
    switch (act) {
        case Act::Earn:
            ledger->Earn(amount);
            break;
        case Act::Buy:
            ledger->Buy(amount);
            break;
        case Act::Consume:
            ledger->Consume(amount);
            break;
    }
    return ledger->Value();
}

ZrResource::Types ZrResource::PieceType(int32_t heroType, int32_t tier) {
    // The captain must be handled before the formula: hero type 100 would give 18 + 500 plus the
    // tier, far outside the piece range.
    if (heroType == CaptainHeroType) {
        return ToResourceType(kCaptainPiece);
    }
    // Tiers of one hero lie next to each other. Hero type 2 at tier 3 gives 18 + 10 + 3 = 31.
    return ToResourceType(kFirstPiece + kTiers * heroType + tier);
}

std::optional<PieceOwner> ZrResource::PieceHero(Types type) {
    const int32_t value = ToInt(type);
    // Tested before the division, which would otherwise turn 83 into hero type 13, tier 0.
    if (value == kCaptainPiece) {
        return PieceOwner{CaptainHeroType, CaptainHeroTier};
    }
    if (value >= kFirstPiece && value < kCaptainPiece) {
        // Undoes PieceType: 31 lies 13 past the first piece, and 13 / 5 gives hero type 2 with
        // remainder 3 as the tier.
        return PieceOwner{(value - kFirstPiece) / kTiers, (value - kFirstPiece) % kTiers};
    }
    return std::nullopt;
}

}  // namespace game
