#pragma once
// The draw shop's purchases: what a draw of each family and kind gives and costs, whether it is
// refused, and the buy step itself. A draw is paid with one ticket of its kind while one is held
// (skill books: only on the gem button), otherwise with gems (skill books also black gold). The
// premium daily kind of the item and skill-book families is paid with gems once per day of the
// server clock; without a server clock that gem draw is refused. The buy step pays, makes the
// items (they go to the inventory whatever its size), marks the day, counts the draw and posts
// every 20th draw in total to the log channel. The draw popup and the result popups ask and
// show; this decides and pays.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "game/balance/balance_types.h"
#include "game/core/resource_types.h"
#include "game/core/zr_resource.h"
#include "game/skills/hero_skill_book.h"

namespace game {

class Equipment;
class Pet;
class Rune;

// The draw shop's families, in the order of its tabs.
enum class GotchaFamily : int32_t {
    Piece = 0,
    Rune = 1,
    Equip = 2,
    Pet = 3,
    SkillBook = 4,
    NumberOfFamilies = 5
};

// One draw asked for: the family, the kind within it (PieceGotchaType, or the item and skill-book
// kinds Normal 0 .. PremiumDaily 3) and, for skill books, the button it is paid by.
struct GotchaDraw {
    GotchaFamily family = GotchaFamily::Piece;
    int32_t kind = 0;
    SKillBookGenType by = SKillBookGenType::GemGacha;
};

// What one draw made: the items of its family, in the order made.
struct GotchaReward {
    std::vector<std::shared_ptr<Rune>> runes;
    std::vector<std::shared_ptr<Equipment>> equipments;
    std::vector<std::shared_ptr<Pet>> pets;
    std::optional<ZrResource> pieces;
    std::optional<HeroSkillBook> books;
};

class GotchaPurchase {
public:
    // The item and skill-book families' kind paid once a day with gems.
    static constexpr int32_t kPremiumDaily = 3;

    // The family's number of kinds: 3 for hero pieces, 4 for the others.
    static int32_t KindCount(GotchaFamily family);
    // How many items (pieces, books) one draw of the kind gives.
    static int32_t RewardAmount(GotchaFamily family, int32_t kind);
    // The kind's name, as the questions show it.
    static std::string Name(GotchaFamily family, int32_t kind);
    // The kind's ticket, and how many of them are held.
    static ZrResourceTypes Ticket(GotchaFamily family, int32_t kind);
    static int64_t TicketsHeld(GotchaFamily family, int32_t kind);
    static bool HasTicket(GotchaFamily family, int32_t kind) { return TicketsHeld(family, kind) > 0; }
    // The price without a ticket: gems, or black gold on the skill-book black-gold button.
    static ZrResource CurrencyPrice(const GotchaDraw& draw);

    // Today's number of the server clock (yyyymmdd); none while no server time is known.
    static std::optional<int32_t> TodayMark();
    // The family's daily mark in the player record; none for hero pieces.
    static framework::SecValueInt32* DailyMark(GotchaFamily family);
    // The family's premium daily gem draw can still be made today (a server day is known and the
    // mark is below it).
    static bool DailyGemDrawOpen(GotchaFamily family);

    // What the draw costs now: one ticket while one is held (skill books: only on the gem button),
    // else the currency price. None when the draw is refused: a premium daily skill-book draw by
    // black gold, or a premium daily gem draw once today's was made or while no day is known.
    static std::optional<ZrResource> PriceOf(const GotchaDraw& draw);
    // The buy step: decides the price again, pays it, makes the family's items, marks the day for
    // a premium daily gem draw, counts the draw and checks the draw total. None (and nothing
    // changes) when refused or the price cannot be paid.
    static std::optional<GotchaReward> Buy(const GotchaDraw& draw);
};

}  // namespace game
