/*
 * Sorts the shop's goods by their product number and derives a hero tier, a buff or a title from
 * it. The group tests are plain number ranges, and the tiers and title numbers are offsets within
 * them, so the order and values of ProductTypes are part of this code. Nothing is stored here;
 * titles are fetched from TextManager on each call.
 */
#include "game/progression/economy/products.h"

#include <fmt/format.h>

#include "framework/text/text_manager.h"

namespace game {
namespace {

using P = ProductTypes;

int32_t Number(ProductTypes product) {
    return static_cast<int32_t>(product);
}

// Both ends belong to the range. It works only while the products of a group keep neighbouring
// numbers, so a product inserted between two ends joins that group.
bool Within(ProductTypes product, ProductTypes first, ProductTypes last) {
    return Number(product) >= Number(first) && Number(product) <= Number(last);
}

// A title key with the product's place in its group as "{0}".
std::string Numbered(const char* key, int32_t number) {
    return framework::TextManager::Get(key, engine::FormatArg(number));
}

std::string Plain(const char* key) {
    return framework::TextManager::Get(key);
}

}  // namespace

bool Products::IsIAP(ProductTypes product) {
    // The unsigned comparison tests both ends at once: -1 becomes 4294967295 and fails, 41 passes
    // and 42 does not.
    return static_cast<uint32_t>(Number(product)) < static_cast<uint32_t>(Number(P::IAPEnd));
}

bool Products::IsHeroPackage(ProductTypes product) {
    return Within(product, P::IAPHeroPackageB, P::IAPHeroPackageSS);
}

bool Products::IsHeroPiecePackage(ProductTypes product) {
    // The range takes in the captain's pieces as its last product, although they have no hero
    // tier.
    return Within(product, P::IAPHeroPiecePackageC, P::IAPCaptainPiecePackage);
}

bool Products::IsHeroSkinPackage(ProductTypes product) {
    return Within(product, P::IAPSkinEvent, P::IAPSkin3);
}

int32_t Products::ToHeroTier(ProductTypes product) {
    if (IsHeroPackage(product)) {
        // Hero packages start at tier B, hence the added 1: product 11 gives 11 - 11 + 1 = 1, and
        // 14 gives 4.
        return Number(product) - Number(P::IAPHeroPackageB) + 1;
    }
    // Piece packages start at tier C, so 18 gives 0 and 22 gives 4; tier B is 1 in both groups.
    // IsHeroPiecePackage would be too wide here, as it would turn the captain's 23 into 5 by
    // arithmetic rather than by rule.
    if (Within(product, P::IAPHeroPiecePackageC, P::IAPHeroPiecePackageSS)) {
        return Number(product) - Number(P::IAPHeroPiecePackageC);
    }
    return NoTier;
}

BuffTypes Products::ToBuffType(ProductTypes product) {
    // PurchaseModel::IsBuff picks its products by range and passes the result of this switch to
    // BuffModel::AddTime. A buff product added to that range needs a case here, or NoBuff would be
    // passed on.
    switch (product) {
        case P::IAPAutoTouchPackage:
        case P::BuffAutoTouch:
            return BuffTypes::AutoTouch;
        case P::BuffTouchGold:
            return BuffTypes::TouchGold;
        case P::BuffShopGold:
            return BuffTypes::ShopGold;
        case P::BuffDungeonATT:
            return BuffTypes::HeroDamage;
        case P::BuffDungeonBarrier:
            return BuffTypes::Barrier;
        case P::BuffTicket:
            return BuffTypes::TicketKey;
        default:
            return NoBuff;
    }
}

std::string Products::ProductName(ProductTypes product) {
    // The offsets below make the numbering of each group start at 1, so they must move with the
    // product numbers.
    const int32_t n = Number(product);
    switch (product) {
        case P::IAPSpecialGem1:
        case P::IAPSpecialGem2:
        case P::IAPSpecialGem3:
        case P::IAPSpecialGem4:
            // Products 0 to 3 are shown as 1 to 4.
            return Numbered("ProductTitleSpecialGem", n + 1);
        case P::IAPGem1:
        case P::IAPGem2:
        case P::IAPGem3:
        case P::IAPGem4:
            // Product 4 is shown as 1 and product 7 as 4.
            return Numbered("ProductTitleGem", n - 3);
        case P::IAPGold:
            // The same key titles the plain Gold product without a number, so the digit is joined
            // on here instead of being filled into the text.
            return Plain("ProductTitleGold") + "1";
        case P::IAPGold2:
            return Plain("ProductTitleGold") + "2";
        case P::IAPGold3:
            return Plain("ProductTitleGold") + "3";
        case P::IAPHeroPackageB:
        case P::IAPHeroPackageA:
        case P::IAPHeroPackageS:
        case P::IAPHeroPackageSS:
            // The four tiers share one title, which therefore does not tell them apart.
            return Plain("ProductTitleHeroPackage");
        case P::IAPSpecialSoul1:
        case P::IAPSpecialSoul2:
            // Product 15 is shown as 1 and 16 as 2.
            return Numbered("ProductTitleSpecialSoul", n - 14);
        case P::IAPAutoTouchPackage:
            return Plain("ProductTitleAutoTouchBuff");
        case P::IAPHeroPiecePackageC:
            return Plain("ProductTitleHeroPieceC");
        case P::IAPHeroPiecePackageB:
            return Plain("ProductTitleHeroPieceB");
        case P::IAPHeroPiecePackageA:
            return Plain("ProductTitleHeroPieceA");
        case P::IAPHeroPiecePackageS:
            return Plain("ProductTitleHeroPieceS");
        case P::IAPHeroPiecePackageSS:
            return Plain("ProductTitleHeroPieceSS");
        case P::IAPCaptainPiecePackage:
            return Plain("ProductTitleCaptainPiece");
        case P::IAPTicketKeyPackage:
            return Plain("ProductTitleTicketKey");
        case P::IAPTouchGoldPackage1:
        case P::IAPTouchGoldPackage2:
        case P::IAPTouchGoldPackage3:
            // Product 25 is shown as 1 and 27 as 3.
            return Numbered("ProductTitleTouchGoldPackage", n - 24);
        case P::IAPPremiumAttendance:
            return Plain("PremiumAttendance");
        case P::IAPNewbiePackage1:
            return Plain("ProductTitleNewbiePackage1");
        case P::IAPNewbiePackage2:
            return Plain("ProductTitleNewbiePackage2");
        case P::IAPRedStone1:
        case P::IAPRedStone2:
            // Product 31 is shown as 1 and 32 as 2.
            return Numbered("ProductTitleRedStone", n - 30);
        case P::IAPSkinEvent:
        case P::IAPSkin1:
            // The event skin and the first skin share this title.
            return Plain("ProductTitleSkin1");
        case P::IAPSkin2:
            return Plain("ProductTitleSkin2");
        case P::IAPSkin3:
            return Plain("ProductTitleSkin3");
        case P::SoulShrine:
            // The title is that of a dungeon decoration, looked up under the key DungeonDeco14.
            return framework::TextManager::Get(fmt::format("DungeonDeco{0}", 14));
        case P::IAPFreeChargePremium:
            return Plain("NoAdsTitle");
        case P::BattlePass1:
            return Plain("BattlePass1");
        case P::BattlePass2:
            return Plain("BattlePass2");
        case P::BattlePass3:
            return Plain("BattlePass3");
        case P::Soul1:
        case P::Soul2:
            // These are the first goods past the real-money range: 42 is shown as 1 and 43 as 2.
            return Numbered("ProductTitleSoul", n - 41);
        case P::Gold:
            return Plain("ProductTitleGold");
        case P::BuffAutoTouch:
            return Plain("BuffAutoTouch");
        case P::BuffTouchGold:
            return Plain("BuffTouchGold");
        case P::BuffShopGold:
            return Plain("BuffShopGold");
        case P::BuffDungeonATT:
            return Plain("BuffHeroDamage");
        case P::BuffDungeonBarrier:
            return Plain("BuffHeroBarrier");
        case P::BuffTicket:
            return Plain("BuffTicketKey");
        case P::Key:
            return Plain("TowerKey");
        case P::KeyMax:
        case P::HardKeyMax:
            // Both key capacities use one title, while the ticket capacity has its own.
            return Plain("ProductTitleKeyMax");
        case P::Ticket:
            return Plain("RaidTicket");
        case P::TicketMax:
            return Plain("ProductTitleRaidTicketMax");
        case P::HardKey:
            return Plain("HardTowerKey");
        default:
            // An unknown number gives an empty title instead of an error, so a caller can join it
            // to other text.
            return {};
    }
}

}  // namespace game
