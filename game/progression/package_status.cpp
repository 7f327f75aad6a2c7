/*
 * Keeps and saves what the shop must remember about purchases. A product maps to a bit in one
 * shared word, to a daily marker in a fixed array, or to neither, while payloads and granted
 * purchases are looked up by number. Transfer reads and writes all of it in one order, and the
 * record's version decides which later parts are present.
 */
#include "game/progression/package_status.h"

#include "game/balance/common_header.h"

namespace game {

void PackageStatus::Initialize() {
    PackageConsumeState1 = framework::SecValueInt64(0);
    ConsumeMarkers = {};
    m_pendingIAPPayload.clear();
    m_grantedPurchases.clear();
}

// The ids form a set, so noting one twice leaves a single entry, and forgetting an unknown one
// does nothing.
void PackageStatus::JournalGrant(uint64_t purchaseId) {
    m_grantedPurchases.insert(purchaseId);
}

bool PackageStatus::IsGranted(uint64_t purchaseId) const {
    return m_grantedPurchases.contains(purchaseId);
}

void PackageStatus::ForgetGrant(uint64_t purchaseId) {
    m_grantedPurchases.erase(purchaseId);
}

// The state's number picks the bit in the saved word, so renumbering the enum would make existing
// saves read as other packages. NumberOfStates stands for a product without such a bit.
PackageStatus::ConsumeStates PackageStatus::ToConsumeState(ProductTypes product) {
    switch (product) {
        case ProductTypes::IAPHeroPiecePackageC:
            return ConsumeStates::HeroPiecePackageC;
        case ProductTypes::IAPHeroPiecePackageB:
            return ConsumeStates::HeroPiecePackageB;
        case ProductTypes::IAPHeroPiecePackageA:
            return ConsumeStates::HeroPiecePackageA;
        case ProductTypes::IAPHeroPiecePackageS:
            return ConsumeStates::HeroPiecePackageS;
        case ProductTypes::IAPHeroPiecePackageSS:
            return ConsumeStates::HeroPiecePackageSS;
        case ProductTypes::IAPCaptainPiecePackage:
            return ConsumeStates::CaptainPiecePackage;
        case ProductTypes::IAPTouchGoldPackage1:
            return ConsumeStates::TouchGold1;
        case ProductTypes::IAPTouchGoldPackage2:
            return ConsumeStates::TouchGold2;
        case ProductTypes::IAPTouchGoldPackage3:
            return ConsumeStates::TouchGold3;
        case ProductTypes::IAPFreeChargePremium:
            return ConsumeStates::FreeChargePremium;
        case ProductTypes::BattlePass1:
            return ConsumeStates::BattlePass1;
        case ProductTypes::BattlePass2:
            return ConsumeStates::BattlePass2;
        case ProductTypes::BattlePass3:
            return ConsumeStates::BattlePass3;
        case ProductTypes::IAPNewbiePackage1:
            return ConsumeStates::NewbiePackage1;
        case ProductTypes::IAPNewbiePackage2:
            return ConsumeStates::NewbiePackage2;
        default:
            return ConsumeStates::NumberOfStates;
    }
}

std::optional<framework::SecValueBitwise> PackageStatus::ConsumeMarker(ProductTypes product) {
    ConsumeStates state = ToConsumeState(product);
    // Must come before the marker is made: 15 is the number of states, not the bit of a package.
    if (state == ConsumeStates::NumberOfStates) {
        return std::nullopt;
    }
    return framework::SecValueBitwise(PackageConsumeState1, state);
}

// The positions are also the order in which Transfer saves the markers, so they must stay as they
// are. The pointer leads to the stored marker itself, so a change made through it changes the
// state that gets saved.
framework::YearMonthDateChecker* PackageStatus::YMDMarker(ProductTypes product) {
    switch (product) {
        case ProductTypes::IAPSpecialGem1:
            return &ConsumeMarkers[0];
        case ProductTypes::IAPSpecialGem2:
            return &ConsumeMarkers[1];
        case ProductTypes::IAPSpecialGem3:
            return &ConsumeMarkers[2];
        case ProductTypes::IAPSpecialSoul1:
            return &ConsumeMarkers[3];
        case ProductTypes::IAPSpecialSoul2:
            return &ConsumeMarkers[4];
        case ProductTypes::IAPTicketKeyPackage:
            return &ConsumeMarkers[5];
        case ProductTypes::IAPSpecialGem4:
            return &ConsumeMarkers[6];
        default:
            return nullptr;
    }
}

// Worked out from the bits at each call, so a newly set bit counts from the next call on.
int32_t PackageStatus::BoughtTouchGold() {
    int32_t sum = 0;
    for (const ProductTypes product : {ProductTypes::IAPTouchGoldPackage1, ProductTypes::IAPTouchGoldPackage2,
                                       ProductTypes::IAPTouchGoldPackage3}) {
        const std::optional<framework::SecValueBitwise> bought = ConsumeMarker(product);
        if (bought && bought->IsSet()) {
            sum += CommonHeader::Products().TouchGold(product);
        }
    }
    return sum;
}

void PackageStatus::AddIAPPayload(int32_t key, const std::string& payload) {
    // An empty text is ignored, so it cannot wipe out a payload already kept for the number.
    if (!payload.empty()) {
        m_pendingIAPPayload.insert_or_assign(key, payload);
    }
}

std::optional<std::string> PackageStatus::GetIAPPayload(int32_t key) const {
    auto found = m_pendingIAPPayload.find(key);
    return found != m_pendingIAPPayload.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

void PackageStatus::DeleteIAPPayload(int32_t key) {
    m_pendingIAPPayload.erase(key);
}

template <typename Io>
void PackageStatus::Transfer(Io& io, int32_t version) {
    // The pending payloads as pairs of product number and text.
    const int32_t count = io.Count(static_cast<int32_t>(m_pendingIAPPayload.size()), 8, "Payload");
    if constexpr (Io::Loading) {
        // Loading replaces what is held; without the clear, earlier entries would mix with the
        // loaded ones.
        m_pendingIAPPayload.clear();
        for (int32_t i = 0; i < count; ++i) {
            int32_t key = 0;
            std::string payload;
            io.Int(key);
            io.Text(payload);
            m_pendingIAPPayload.insert_or_assign(key, std::move(payload));
        }
    } else {
        for (const auto& [key, payload] : m_pendingIAPPayload) {
            io.Int(key);
            io.Text(payload);
        }
    }
    io.I64(PackageConsumeState1);
    for (int32_t i = 0; i < NumberOfMarkers; ++i) {
        // A record of version 0 holds only markers 0 to 5, so reading index 6 from it would run
        // past them.
        if (i == NumberOfMarkers - 1 && version <= 0) {
            break;
        }
        if constexpr (Io::Loading) {
            ConsumeMarkers[i].Load(io.Stream());
        } else {
            ConsumeMarkers[i].Save(io.Stream());
        }
    }
    // A version 1 record ends after the markers, so the set of ids is neither read nor changed.
    if (version < GrantedPurchasesVersion) {
        return;
    }
    const int32_t granted = io.Count(static_cast<int32_t>(m_grantedPurchases.size()), 8, "Granted purchase");
    if constexpr (Io::Loading) {
        m_grantedPurchases.clear();
        for (int32_t i = 0; i < granted; ++i) {
            int64_t id = 0;
            io.Long(id);
            m_grantedPurchases.insert(static_cast<uint64_t>(id));
        }
    } else {
        // The ids travel as signed 64-bit numbers and the cast on loading restores them: the
        // largest unsigned id is written as -1 and reads back as itself.
        for (const uint64_t id : m_grantedPurchases) {
            io.Long(static_cast<int64_t>(id));
        }
    }
}

// The template's body stands in this source file, so both forms are instantiated here for other
// sources to link against.
template void PackageStatus::Transfer(record_io::Reader&, int32_t);
template void PackageStatus::Transfer(record_io::Writer&, int32_t);

}  // namespace game
