/*
 * Walks a reward JSON object through fixed stages: resources, buffs, other rewards, then heroes.
 * Each stage looks up the keys it knows, grants what they name and appends a line to the message.
 * Recognised keys are counted in the static CouponManager::rewardCount, and the stages stop once
 * the count reaches the number of keys. Apply resets that count first and refreshes the main menu
 * last, so two runs must not overlap.
 */
#include "game/progression/economy/coupon_manager.h"

#include <array>
#include <charconv>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "framework/text/language_free_text.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_model.h"
#include "game/items/rune_model.h"
#include "game/progression/buff_model.h"
#include "game/progression/economy/package_model.h"
#include "game/progression/economy/products.h"
#include "game/progression/economy/purchase_links.h"
#include "game/town/decoration_status.h"
#include "game/units/hero_base.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"

namespace game {
namespace {

using R = ZrResourceTypes;

// The key is a prefix: the text carries it with "_add" for a fixed amount, "_stage" for an amount
// by floor, or both. The message is a text table key that takes the total.
struct ResourceRow {
    const char* key;
    R type;
    const char* message;
};

constexpr std::array<ResourceRow, 15> kResources{{
    {"gem", R::Gem, "CouponGemAmount"},
    {"gold", R::Gold, "CouponGoldAmount"},
    {"soul", R::SoulStone, "CouponSoulAmount"},
    {"fame", R::FameCoin, "CouponFameAmount"},
    {"key", R::TowerKey, "CouponKeyAmount"},
    {"ticket", R::RaidTicket, "CouponTicketAmount"},
    {"piece_normal", R::PieceGotchaTicketNormal, "CouponPieceNormal"},
    {"piece_gold", R::PieceGotchaTicketGold, "CouponPieceGold"},
    {"piece_dia", R::PieceGotchaTicketDia, "CouponPiecePremium"},
    {"rune_normal", R::RuneTicketNormal, "CouponRuneNormal"},
    {"rune_dia", R::RuneTicketPremium, "CouponRunePremium"},
    {"equip_normal", R::EquipmentTicketNormal, "CouponEquipNormal"},
    {"equip_dia", R::EquipmentTicketPremium, "CouponEquipPremium"},
    {"hardkey", R::HardTowerKey, "CouponHardKeyAmount"},
    {"redstone", R::RedStone, "CouponRedAmount"},
}};

// Unlike a resource row, the key here is the whole JSON key, and its value is the buff time in
// seconds.
struct BuffRow {
    const char* key;
    BuffTypes type;
    const char* name;
};

constexpr std::array<BuffRow, 6> kBuffs{{
    {"touchgold_buff", BuffTypes::TouchGold, "BuffTouchGold"},
    {"autotouch_buff", BuffTypes::AutoTouch, "BuffAutoTouch"},
    {"herodamage_buff", BuffTypes::HeroDamage, "BuffHeroDamage"},
    {"barrier_buff", BuffTypes::Barrier, "BuffHeroBarrier"},
    {"shopgold_buff", BuffTypes::ShopGold, "BuffShopGold"},
    {"ticket_buff", BuffTypes::TicketKey, "BuffTicketKey"},
}};

// One Apply: the text, how many keys it has, and the message so far.
class Application {
public:
    // Holds the JSON by reference, so the reward must outlive this object.
    explicit Application(const framework::ZrJson& reward) : m_reward(reward), m_keys(reward.size()) {}

    // An object without keys counts as finished from the start, since 0 >= 0, so Apply then skips
    // the stages after Resources.
    bool AllCounted() const { return static_cast<size_t>(CouponManager::rewardCount) >= m_keys; }
    const std::optional<std::string>& Message() const { return m_message; }

    // The value of a present key, counted when asked; none when absent.
    std::optional<int32_t> Take(const std::string& key, bool counted = true) {
        if (!m_reward.HasKey(key)) {
            return std::nullopt;
        }
        if (counted) {
            ++CouponManager::rewardCount;
        }
        try {
            return m_reward.GetInt32(key);
        } catch (const std::exception& error) {
            // A value that is no 32-bit number is logged and read as 0, yet the key still counts
            // as present. One bad entry therefore does not stop the rest of the text.
            engine::Log::Error("Reward text key {} is no 32-bit number: {}", key, error.what());
            return 0;
        }
    }

    // The message stays unset until the first line, which is how Apply reports that nothing was
    // granted.
    void Append(const std::string& line) { m_message = m_message ? *m_message + "\n" + line : line; }

    void Resources() {
        const int64_t floor = CommonStatus::Instance().DungeonFloor.Value();
        for (const ResourceRow& row : kResources) {
            const int64_t add = Take(std::string(row.key) + "_add").value_or(0);
            const int64_t perFloor = Take(std::string(row.key) + "_stage").value_or(0);
            // The "_stage" value is in units of 1/100000 per dungeon floor. With an add of 100, a
            // stage value of 250000 and floor 40, the total is 100 + 250000 * 40 / 100000 = 200.
            // The division drops fractions, and the 64-bit operands keep the product from
            // overflowing 32 bits.
            const int64_t total = add + perFloor * floor / 100000;
            if (total > 0) {
                ZrResource::Earn(row.type, total);
                Append(framework::TextManager::Get(row.message, engine::FormatArg(total)));
            }
            // Both keys of a row are read before this test, so leaving early cannot skip half of a
            // resource.
            if (static_cast<size_t>(CouponManager::rewardCount) == m_keys) {
                return;
            }
        }
    }

    void Buffs() {
        for (const BuffRow& row : kBuffs) {
            if (std::optional<int32_t> seconds = Take(row.key)) {
                BuffModel::AddTime(row.type, static_cast<float>(*seconds));
                Append("[000000]" + framework::TextManager::Get(row.name) + " " + SecondsText(*seconds) +
                       "[-]");
            }
        }
    }

    void Others() {
        PurchaseLinks& links = PurchaseLinks::Links();
        if (std::optional<int32_t> seconds = Take("autocollect")) {
            // The time is added before the refresh, so the decorations are redrawn with the new
            // time in place.
            DecorationStatus::AddAutoCollectTime(*seconds);
            links.refreshDungeonDecorations();
            Append("[2A2424]" + framework::TextManager::Get("DecoAutoCollect") + SecondsText(*seconds) +
                   "[-]");
        }
        // Presence alone triggers this; the value is ignored, even 0.
        if (Take("macro_init")) {
            CommonStatus& status = CommonStatus::Instance();
            status.MacroBlockOverlaped.SetValue(0);
            status.MacroBlockedDuration.SetValue(0.0f);
            links.hideMacroBlock();
            Append("[2A2424]Macro Block Off[-]");
        }
        // CanPurchase is asked separately for each product, after any earlier package in the same
        // text was granted. The order from 3 down to 1 therefore decides which is tried first.
        TouchGold("touchgold3", ProductTypes::IAPTouchGoldPackage3);
        TouchGold("touchgold2", ProductTypes::IAPTouchGoldPackage2);
        TouchGold("touchgold1", ProductTypes::IAPTouchGoldPackage1);
        MadeItems("zrrune", "CouponRuneCount", [] { RuneModel::Make(); });
        MadeItems("zrequip", "CouponEquipCount", [] { EquipmentModel::MakeForOpenedHero(); });
    }

    void Heroes() {
        for (const std::string& key : m_reward.Keys()) {
            // Matches "hero_" anywhere in the key. "herodamage_buff" does not match, as no
            // underscore follows "hero".
            if (key.find("hero_") == std::string::npos) {
                continue;
            }
            // Counted before the form is checked, so a malformed hero key still counts towards the
            // end of the walk.
            ++CouponManager::rewardCount;
            const std::vector<std::string> parts = Split(key);
            // The expected form is hero_type_tier: "hero_3_1" splits into "hero", "3" and "1",
            // while "hero_3" has two parts and is passed over.
            if (parts.size() != 3) {
                continue;
            }
            OpenHero(parts[1], parts[2]);
            if (AllCounted()) {
                return;
            }
        }
    }

private:
    static std::string SecondsText(int32_t seconds) {
        return framework::TextManager::Get("Seconds", engine::FormatArg(seconds));
    }

    static std::vector<std::string> Split(const std::string& key) {
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t at = key.find('_'); at != std::string::npos; at = key.find('_', start)) {
            parts.push_back(key.substr(start, at - start));
            start = at + 1;
        }
        // The rest after the last underscore is added even when empty, so "hero_3_" gives three
        // parts and its empty tier is then refused by Integer.
        parts.push_back(key.substr(start));
        return parts;
    }

    static std::optional<int32_t> Integer(const std::string& text) {
        int32_t value = 0;
        const char* end = text.data() + text.size();
        auto [at, error] = std::from_chars(text.data(), end, value);
        // The whole text must be a number: "12a", an empty text and a value beyond 32 bits are all
        // refused. A minus sign is accepted, so the range is left to the caller to check.
        if (text.empty() || error != std::errc() || at != end) {
            return std::nullopt;
        }
        return value;
    }

    void OpenHero(const std::string& typeText, const std::string& tierText) {
        const std::optional<int32_t> type = Integer(typeText);
        const std::optional<int32_t> tier = Integer(tierText);
        // A tier already open grants nothing and adds no line.
        if (!type || !tier || !IsHeroType(*type) || !IsHeroTier(*tier) ||
            HeroStoreStatus::IsPurchased(*type, *tier)) {
            return;
        }
        HeroStoreStatus::Instance().Get(*type)->Open(*tier);
        std::shared_ptr<HeroBase> hero = HeroBase::Make(*type, *tier);
        Append("[2A2424]" + (hero ? hero->Data().Name() : std::string()) + "[-]");
    }

    void TouchGold(const char* key, ProductTypes product) {
        // Take comes first so that the key is counted even when the package can no longer be
        // bought.
        if (Take(key) && PackageModel::CanPurchase(product)) {
            PackageModel::PurchaseResult(product);
            Append("[000000]" + Products::ProductName(product) + "[-]");
        }
    }

    template <typename Make>
    void MadeItems(const char* key, const char* line, Make make) {
        // Read without counting, so a text with this key keeps rewardCount below its number of
        // keys and the hero stage still runs.
        const std::optional<int32_t> count = Take(key, false);
        if (!count || *count <= 0) {
            return;
        }
        // Too large a count is refused outright, not cut down: 1000 makes 1000 items, 1001 makes
        // none.
        if (*count > CouponManager::MaxMadeItems) {
            engine::Log::Error("Reward text asks for {} made items of {}; at most {} are made", *count, key,
                               CouponManager::MaxMadeItems);
            return;
        }
        for (int32_t i = 0; i < *count; ++i) {
            make();
        }
        Append("[000000]" + framework::TextManager::Get(line, engine::FormatArg(*count)) + "[-]");
    }

    const framework::ZrJson& m_reward;
    size_t m_keys;
    std::optional<std::string> m_message;
};

}  // namespace

std::optional<std::string> CouponManager::Apply(const framework::ZrJson& reward) {
    // Must precede the stages, as a count left from the last text would end this one early.
    rewardCount = 0;
    Application application(reward);
    application.Resources();
    if (!application.AllCounted()) {
        application.Buffs();
    }
    if (!application.AllCounted()) {
        application.Others();
    }
    if (!application.AllCounted()) {
        application.Heroes();
    }
    PurchaseLinks::Links().updateMainMenuInfo();
    return application.Message();
}

}  // namespace game
