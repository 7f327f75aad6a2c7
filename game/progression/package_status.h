#pragma once
// The saved state of the shop's packages: a word of bits for packages bought once, the
// once-a-day markers of the daily packages, the payloads of purchases not yet confirmed and the
// store purchases granted but not yet finished in the store.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "framework/time/year_month_date_checker.h"
#include "framework/values/sec_value_bitwise.h"
#include "framework/values/sec_value_int64.h"
#include "game/core/product_types.h"
#include "game/core/saved_record.h"

namespace game {

class PackageStatus : public SavedRecord<PackageStatus> {
public:
    static constexpr uint32_t Signature = 0x9AC7AE6Bu;
    // The layout from which the granted, unfinished store purchases are kept.
    static constexpr int32_t GrantedPurchasesVersion = 2;
    static constexpr int32_t CurrentVersion = GrantedPurchasesVersion;
    static constexpr int32_t NumberOfMarkers = 7;

    enum class ConsumeStates : int32_t {
        HeroPiecePackageC = 0,
        HeroPiecePackageB = 1,
        HeroPiecePackageA = 2,
        HeroPiecePackageS = 3,
        HeroPiecePackageSS = 4,
        CaptainPiecePackage = 5,
        TouchGold1 = 6,
        TouchGold2 = 7,
        TouchGold3 = 8,
        FreeChargePremium = 9,
        BattlePass1 = 10,
        BattlePass2 = 11,
        BattlePass3 = 12,
        NewbiePackage1 = 13,
        NewbiePackage2 = 14,
        NumberOfStates = 15,
    };

    void Initialize() override;

    static ConsumeStates ToConsumeState(ProductTypes product);
    // The bought-once bit of a product; none for a product without one.
    std::optional<framework::SecValueBitwise> ConsumeMarker(ProductTypes product);
    // The once-a-day marker of a product; none for a product without one.
    framework::YearMonthDateChecker* YMDMarker(ProductTypes product);

    // A non-empty payload replaces an earlier one of the product number.
    void AddIAPPayload(int32_t key, const std::string& payload);
    std::optional<std::string> GetIAPPayload(int32_t key) const;
    void DeleteIAPPayload(int32_t key);

    // A store purchase is journalled as granted with its grant, so the page that keeps the grant
    // keeps the note too: a completion the store delivers again (its grant was saved but the store
    // never heard so) is then finished without a second grant. Forgotten once finished.
    void JournalGrant(uint64_t purchaseId);
    bool IsGranted(uint64_t purchaseId) const;
    void ForgetGrant(uint64_t purchaseId);

    // The gold every tap gains from the touch-gold packages whose bought-once bit is set,
    // however the bit was set (a purchase or a coupon).
    int32_t BoughtTouchGold();

    template <typename Io>
    void Transfer(Io& io, int32_t version);

    framework::SecValueInt64 PackageConsumeState1;
    std::array<framework::YearMonthDateChecker, NumberOfMarkers> ConsumeMarkers;
    std::map<int32_t, std::string> m_pendingIAPPayload;
    std::set<uint64_t> m_grantedPurchases;
};

}  // namespace game
