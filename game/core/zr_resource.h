#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/values/sec_value_int64.h"
#include "game/core/resource_types.h"

namespace framework {
class ResourceLogSet;
}

namespace game {

class Hero;

// The hero a piece type belongs to: hero type and tier, or the captain (both 100).
struct PieceOwner {
    int32_t heroType;
    int32_t heroTier;
    bool operator==(const PieceOwner&) const = default;
};

// One amount of one resource type. A plain value holder until it is earned, bought or spent: then
// it acts on the player's ledger of its type, which it looks up once and keeps.
//
// Types without a ledger (ItemDust, HeroPieceEnd, NumberOfTypes and anything outside 0..95) can be
// held as plain amounts, but the ledger operations refuse them: nothing changes, an error is
// logged, the amount reads 0 and such a resource is never enough to spend.
class ZrResource {
public:
    using Types = ZrResourceTypes;

    static constexpr int32_t NumberOfPieceTypes = 66;
    static constexpr int32_t CaptainHeroType = 100;
    static constexpr int32_t CaptainHeroTier = 100;

    ZrResource(Types type, int64_t amount);
    // The amount starts with the value of the given guarded number; the resource keeps its own
    // guarded amount so that a shared constant is never changed through it.
    ZrResource(Types type, const framework::SecValueInt64& amount);

    // Same type and amount, not bound to a ledger.
    ZrResource Clone() const;

    Types Type() const { return m_type; }
    int64_t Amount() const { return m_amount.Value(); }
    // The amount as display text, digits grouped by commas from 1000 on.
    std::string AmountString() const;

    // Changes this object's own amount only; no ledger is touched.
    void AddAmount(int64_t value) { m_amount.Add(value); }
    // Adds the other amount only when both have the same type.
    void AddAmount(const ZrResource& rsc);

    // The bound ledger, bound first if needed; nullptr for a type without one.
    framework::ResourceLogSet* TargetResource();

    // Apply this amount to the ledger; each gives the ledger's new amount.
    int64_t Earn();
    int64_t Buy();
    int64_t Consume();

    // True when the ledger holds at least this amount (equal is enough).
    bool IsEnoughForConsume();

    static framework::ResourceLogSet* GetTargetResource(Types type);
    static int64_t Earn(Types type, int64_t amount);
    static int64_t Buy(Types type, int64_t amount);
    static int64_t Consume(Types type, int64_t amount);
    static int64_t Value(Types type);

    // The piece type of a hero type and tier; 83 for the captain whatever the tier. The
    // arguments are not range-checked.
    static Types PieceType(int32_t heroType, int32_t tier);
    // The owner of a piece type; none for a type that is not a piece.
    static std::optional<PieceOwner> PieceHero(Types type);
    // The hero this piece belongs to, over its saved status (the captain in the costume worn
    // now); none for a type that is not a piece or a hero the tables do not have. Defined with
    // the battle's heroes (game/battle/zr_resource_hero.cpp).
    std::shared_ptr<Hero> ToHero() const;

private:
    enum class Act { Earn, Buy, Consume };
    static int64_t Apply(framework::ResourceLogSet* ledger, Types type, Act act, int64_t amount);

    Types m_type;
    framework::SecValueInt64 m_amount;
    framework::ResourceLogSet* m_targetResource = nullptr;
};

}  // namespace game
