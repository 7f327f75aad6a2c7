/*
 * Fills the gem, item and package tabs of the shop and runs their rows. A tab's GetProducts
 * decides which products are listed and in what order; the tab owns one data object for each and
 * lends it to the grid, whose cells draw themselves from it. The shop_rows functions hold the
 * rules for texts, pictures and whether a row can be bought. A touch checks these rules again,
 * then goes either to the money purchase flow or to a price question. Gem and package rows that
 * cannot be bought yet check again at each fixed step until they can.
 */
#include "ui/popups/shop_product_tabs.h"

#include <array>
#include <chrono>

#include "engine/skeleton/skeleton_drawing.h"
#include "engine/text/format.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "framework/time/network_time.h"
#include "framework/time/session_clock.h"
#include "framework/util/util.h"
#include "game/balance/balance_types.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_products.h"
#include "game/balance/various_model.h"
#include "game/core/upgradable.h"
#include "game/progression/economy/package_model.h"
#include "game/progression/economy/products.h"
#include "game/progression/economy/purchase_flow.h"
#include "game/progression/economy/purchase_model.h"
#include "game/progression/package_status.h"
#include "game/units/captain_model.h"
#include "game/units/unit_model.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popups/shop_money_price.h"
#include "ui/popups/shop_popup_layout.h"

namespace ui {

namespace {

using framework::TextManager;
using P = game::ProductTypes;

constexpr int32_t kSecondsAMinute = 60;
constexpr int64_t kSecondsADay = 86400;

int32_t Number(P type) {
    return static_cast<int32_t>(type);
}

// Both ends count. The test relies on the numeric order of ProductTypes, so a value added inside a
// range joins it in each place that tests that range.
bool Between(P type, P first, P last) {
    return Number(type) >= Number(first) && Number(type) <= Number(last);
}

const game::CommonHeader_Products& Constants() {
    return game::CommonHeader::Products();
}

// A product without a resource reward counts as 0, so its text shows a zero amount.
int64_t RewardAmount(P type) {
    std::optional<game::ZrResource> reward = Constants().GetResourceReward(type);
    return reward ? reward->Amount() : 0;
}

// A type with no consume marker gives false here, so a list that asks this leaves it out.
// CanPurchasePackageRow treats a missing marker the other way, as free to buy.
bool ConsumedMarkerClear(P type) {
    std::optional<framework::SecValueBitwise> marker = game::PackageStatus::Instance().ConsumeMarker(type);
    return marker && marker->IsClear();
}

// The name goes first, because the pixel-perfect size is taken from the picture now set.
void SetPicture(engine::Sprite* sprite, const std::string& name) {
    sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
}

// "MaxAmountIncrease" of the current capacity and the next level's, or "MAX" at the top.
std::string CapacityDescription(P type) {
    std::unique_ptr<game::Upgradable> capacity = game::VariousModel::GetUpgradable(type);
    // Products that raise no capacity get an empty text.
    if (capacity == nullptr) {
        return {};
    }
    if (!capacity->HasMoreLevel()) {
        return "MAX";
    }
    // The level-up is made on a copy, so that drawing a row never raises the player's capacity and
    // both amounts can be shown side by side.
    std::unique_ptr<game::Upgradable> next = capacity->Clone();
    next->LevelUp(true);
    return TextManager::Get("MaxAmountIncrease", {capacity->EffectLong(), next->EffectLong()});
}

std::string BuffDescription(P type) {
    static constexpr std::array<const char*, 6> kKeys = {
        "ShopBuffDescAutoTouch",  "ShopBuffDescTouchGold",      "ShopBuffDescShopGold",
        "ShopBuffDescDungeonATT", "ShopBuffDescDungeonBarrier", "ShopBuffTicketKey"};
    // The distance from BuffAutoTouch picks the key, so kKeys must follow the enum's order. A type
    // outside the range makes at() throw; DescriptionOf tests the range before calling.
    const size_t index = static_cast<size_t>(Number(type) - Number(P::BuffAutoTouch));
    // The reward is in seconds and the text in whole minutes: 1800 gives 30, and a remainder is
    // dropped.
    return TextManager::Get(kKeys.at(index), Constants().GetIntegerReward(type) / kSecondsAMinute);
}

std::string PackageDescription(P type) {
    const auto& c = Constants();
    if (Between(type, P::IAPHeroPiecePackageC, P::IAPHeroPiecePackageSS)) {
        static constexpr std::array<const char*, 5> kKeys = {"HeroPiecePackageCDesc", "HeroPiecePackageBDesc",
                                                             "HeroPiecePackageADesc", "HeroPiecePackageSDesc",
                                                             "HeroPiecePackageSSDesc"};
        // The tier changes only the text key; all five packages share one piece amount.
        return TextManager::Get(kKeys.at(static_cast<size_t>(Number(type) - Number(P::IAPHeroPiecePackageC))),
                                c.HeroPiecePackageAmount.Value());
    }
    if (Between(type, P::IAPTouchGoldPackage1, P::IAPTouchGoldPackage3)) {
        std::optional<game::ZrResource> gems = c.GetResourceReward(type);
        // Two lines: the touch gold value, then the gems that come with it, 0 when there is no gem
        // reward.
        return TextManager::Get("BuffTouchGold") + " +" + std::to_string(c.TouchGold(type)) + "\n" +
               shop_rows::MergedAmount("MagicStone", gems ? gems->Amount() : 0);
    }
    switch (type) {
        case P::IAPSpecialSoul1:
        case P::IAPSpecialSoul2:
            return shop_rows::MergedAmount("SoulStone", RewardAmount(type));
        case P::IAPAutoTouchPackage:
            return TextManager::Get("Minutes", c.BuffAutoTouchPackage.Value() / kSecondsAMinute);
        case P::IAPCaptainPiecePackage:
            return TextManager::Get("CaptainPiecePackageDesc", c.CaptainPiecePackageAmount.Value());
        case P::IAPTicketKeyPackage: {
            std::optional<game::ZrResourceSet> rewards = c.GetResourceRewardSet(type);
            return rewards ? shop_rows::TicketKeyDescription(*rewards) : std::string();
        }
        case P::IAPNewbiePackage1:
            return TextManager::Get("ProductDescNewbiePackage1");
        case P::IAPNewbiePackage2:
            return TextManager::Get("ProductDescNewbiePackage2");
        default:
            return {};
    }
}

// The buy button of a daily or once-only row: its price on the buying face, or while it cannot
// be bought the disabled face with the time left (the price while the server clock is unknown).
// True while it cannot be bought.
bool ShowPriceOrWait(engine::Label* label, P type, bool canPurchase) {
    // The face is the sprite on the label's parent object. A label without such a parent still
    // gets its text.
    if (engine::Transform* button = label->transform()->Parent()) {
        if (auto* face = button->gameObject()->GetComponent<engine::Sprite>()) {
            face->SetSpriteName(canPurchase ? shop_layout::kBuyFace : shop_layout::kDisabledFace);
        }
    }
    // An empty wait has two causes, a row that can be bought or an unknown time, and both fall
    // back to the price. In the second case the face stays disabled.
    const std::string wait = canPurchase ? std::string() : shop_rows::RemainTimeText();
    label->SetText(wait.empty() ? MoneyPriceText(type) : wait);
    // The cells keep this result in m_bNeedUpdate, which decides whether FixedUpdate goes on
    // checking.
    return !canPurchase;
}

}  // namespace

std::string ShopProductCellData::Title() const {
    return game::Products::ProductName(m_type);
}

bool ShopProductCellData::IsIAP() const {
    return game::Products::IsIAP(m_type);
}

// --- tabs ---

void ShopPopupProductTab::Setup() {
    // Makes the next Show fill the list afresh, so products bought or changed since the last
    // opening are taken into account.
    m_bIsPrepared = false;
    if (Grid) {
        Grid->InitData(nullptr);
    }
}

void ShopPopupProductTab::Fill() {
    if (!Grid) {
        return;
    }
    // The grid holds plain pointers into m_items, so it has to drop its items before the vector
    // destroys them.
    Grid->ClearItem(false);
    m_items.clear();
    for (P type : GetProducts()) {
        // Each entry is allocated on its own, so its address stays the same when the vector grows
        // and the pointers already in the grid remain valid.
        m_items.push_back(std::make_unique<ShopProductCellData>(type));
        Grid->AddItem(m_items.back().get(), false);
    }
    // Runs once after the loop, when all rows are in, rather than once for each row.
    Grid->UpdateAllCellBound();
}

void ShopPopupProductTab::Show() {
    // The list is filled on the first Show after a Setup; later switches back to the tab only make
    // it visible again.
    if (!m_bIsPrepared) {
        m_bIsPrepared = true;
        Fill();
    }
    gameObject()->SetActive(true);
}

void ShopPopupProductTab::Refresh() {
    // Rebuilds whether or not the tab was filled before and leaves the flag alone, so a tab
    // refreshed before its first Show is filled once more there.
    Fill();
}

std::vector<P> ShopPopupIAPTab::GetProducts() const {
    std::vector<P> products = {P::IAPSpecialGem1, P::IAPSpecialGem2, P::IAPSpecialGem3};
    // Korean shows seven rows, the other languages eight; the extra one stands last among the
    // special bundles.
    if (framework::LocaleManager::CurrentLanguage() != framework::SupportedLanguages::Korean) {
        products.push_back(P::IAPSpecialGem4);
    }
    products.insert(products.end(), {P::IAPGem1, P::IAPGem2, P::IAPGem3, P::IAPGem4});
    return products;
}

std::vector<P> ShopPopupItemTab::GetProducts() const {
    // The list does not depend on the player's state: a capacity at its top level keeps its row,
    // and the row itself shows that nothing more can be bought.
    return {P::Soul1,        P::Soul2,          P::IAPRedStone1,       P::IAPRedStone2,  P::Gold,
            P::IAPGold,      P::IAPGold2,       P::IAPGold3,           P::BuffAutoTouch, P::BuffTouchGold,
            P::BuffShopGold, P::BuffDungeonATT, P::BuffDungeonBarrier, P::BuffTicket,    P::Key,
            P::KeyMax,       P::HardKey,        P::HardKeyMax,         P::Ticket,        P::TicketMax};
}

std::vector<P> ShopPopupPackageTab::GetProducts() const {
    std::vector<P> products;
    // The first newbie package needs two things: Costume2 still at level 0 and its own marker
    // clear. A player who got the costume in another way is not offered it.
    if (game::CaptainModel::CostumeLevel(game::CaptainCostumeTypes::Costume2).Value() == 0 &&
        ConsumedMarkerClear(P::IAPNewbiePackage1)) {
        products.push_back(P::IAPNewbiePackage1);
    }
    if (ConsumedMarkerClear(P::IAPNewbiePackage2)) {
        products.push_back(P::IAPNewbiePackage2);
    }
    // These are listed without asking a marker. One that cannot be bought now stays in place and
    // shows the waiting face instead.
    products.insert(products.end(), {P::IAPSpecialSoul1, P::IAPSpecialSoul2, P::IAPAutoTouchPackage});
    for (P type : {P::IAPHeroPiecePackageC, P::IAPHeroPiecePackageB, P::IAPHeroPiecePackageA,
                   P::IAPHeroPiecePackageS, P::IAPHeroPiecePackageSS, P::IAPCaptainPiecePackage}) {
        // Once-only packages leave the list after purchase, at the next fill.
        if (ConsumedMarkerClear(type)) {
            products.push_back(type);
        }
    }
    products.push_back(P::IAPTicketKeyPackage);
    for (P type : {P::IAPTouchGoldPackage1, P::IAPTouchGoldPackage2, P::IAPTouchGoldPackage3}) {
        if (ConsumedMarkerClear(type)) {
            products.push_back(type);
            // Only the first touch gold package not yet bought is offered. With the first bought
            // and the other two open, the row is the second; the third appears after that one is
            // bought.
            break;
        }
    }
    return products;
}

// --- row rules ---

namespace shop_rows {

bool CanPurchaseIAPRow(P type) {
    // A type that PackageModel does not handle has no limit and can be bought at any time.
    return game::PackageModel::CanHandle(type) ? game::PackageModel::CanPurchase(type) : true;
}

bool CanPurchasePackageRow(P type) {
    game::PackageStatus& status = game::PackageStatus::Instance();
    // The day marker is asked first and settles the answer, so a type that has one never reaches
    // the consume marker. A type with neither can be bought.
    if (framework::YearMonthDateChecker* day = status.YMDMarker(type)) {
        return day->IsNewer();
    }
    if (std::optional<framework::SecValueBitwise> marker = status.ConsumeMarker(type)) {
        return marker->IsClear();
    }
    return true;
}

std::string RemainTimeText() {
    const framework::SessionClock* clock = framework::SessionClock::Current();
    // No session clock and a clock without a current second both end in an empty text, which
    // ShowPriceOrWait turns into the price.
    const std::optional<int64_t> now = clock != nullptr ? clock->CurrentSecond() : std::nullopt;
    if (!now) {
        return {};
    }
    // Until the next local midnight, as the server clock's day turns.
    const framework::NetworkTime::DateTime local = framework::LocalDateTimeOf(*now);
    // Subtracting the start of the local day leaves the seconds since midnight. At 22:30:15 that
    // is 81015, so 86400 - 81015 = 5385 seconds remain, shown as 89 minutes and 45 seconds.
    const auto timeOfDay = local - std::chrono::floor<std::chrono::days>(local);
    const int64_t seconds = kSecondsADay - timeOfDay.count();
    // Minutes are not split into hours, so the first number can reach 1440, exactly at midnight.
    return TextManager::Get("FreeChargeRemainTime", {seconds / kSecondsAMinute, seconds % kSecondsAMinute});
}

std::string MergedAmount(const std::string& textKey, int64_t amount) {
    return TextManager::Get(textKey) + " : " + framework::Util::ToAmountString(amount);
}

std::string PictureOf(P type) {
    switch (type) {
        case P::IAPGem1:
            return "shop_ui_magicstones2";
        case P::IAPSpecialGem1:
        case P::IAPGem2:
            return "shop_ui_magicstones3";
        case P::IAPSpecialGem2:
        case P::IAPGem3:
            return "shop_ui_magicstones4";
        case P::IAPSpecialGem3:
        case P::IAPSpecialGem4:
        case P::IAPGem4:
            return "shop_ui_magicstones5";
        case P::IAPRedStone1:
            return "shop_ui_red_magicstones1";
        case P::IAPRedStone2:
            return "shop_ui_red_magicstones3";
        case P::Soul1:
            return "2shop_ui_soul_stone2";
        case P::Soul2:
        case P::IAPSpecialSoul1:
            return "2shop_ui_soul_stone3";
        case P::IAPSpecialSoul2:
            return "2shop_ui_soul_stone4";
        case P::Gold:
        case P::IAPGold:
        case P::IAPGold2:
        case P::IAPGold3:
            return "shop_ui_gold";
        case P::BuffAutoTouch:
            return "ui_buff_autotouch";
        case P::BuffTouchGold:
            return "ui_buff_touchgold";
        case P::BuffShopGold:
            return "ui_buff_shopgold";
        case P::BuffDungeonATT:
            return "ui_buff_att";
        case P::BuffDungeonBarrier:
            return "ui_buff_barrier";
        case P::BuffTicket:
            return "ui_buff_ticket_key";
        case P::Key:
            return "shop_ui_key";
        case P::KeyMax:
            return "shop_ui_key_up";
        case P::Ticket:
            return "shop_ui_ticket";
        case P::TicketMax:
            return "shop_ui_ticket_up";
        case P::HardKey:
            return "shop_ui_key2";
        case P::HardKeyMax:
            return "shop_ui_key2_up";
        case P::IAPAutoTouchPackage:
            return "shop_ui_touch_gold_pacakge";
        case P::IAPHeroPiecePackageC:
        case P::IAPHeroPiecePackageB:
        case P::IAPHeroPiecePackageA:
        case P::IAPHeroPiecePackageS:
        case P::IAPHeroPiecePackageSS:
        case P::IAPCaptainPiecePackage:
            return "shop_ui_piece_package";
        // Touch gold, ticket and key, and newbie packages end here with an empty name. Their rows
        // switch on parts of their own and never ask for a picture.
        default:
            return {};
    }
}

std::string DescriptionOf(P type) {
    switch (type) {
        case P::Gold:
        case P::IAPGold:
        case P::IAPGold2:
        case P::IAPGold3:
            return MergedAmount("Gold", RewardAmount(type));
        case P::IAPRedStone1:
        case P::IAPRedStone2:
            return MergedAmount("RedStone", RewardAmount(type));
        case P::Soul1:
        case P::Soul2:
            return MergedAmount("SoulStone", RewardAmount(type));
        case P::Key:
            return MergedAmount("TowerKey", RewardAmount(type));
        case P::HardKey:
            return MergedAmount("HardTowerKey", RewardAmount(type));
        case P::Ticket:
            return MergedAmount("RaidTicket", RewardAmount(type));
        case P::KeyMax:
        case P::TicketMax:
        case P::HardKeyMax:
            return CapacityDescription(type);
        default:
            break;
    }
    // Products named in the switch are done by now. The buffs must be caught by range before the
    // package texts, which would give them an empty string.
    if (Between(type, P::BuffAutoTouch, P::BuffTicket)) {
        return BuffDescription(type);
    }
    return PackageDescription(type);
}

std::string TicketKeyDescription(const game::ZrResourceSet& rewards) {
    const game::ZrResource* key = rewards.Get(game::ZrResourceTypes::TowerKey);
    const game::ZrResource* ticket = rewards.Get(game::ZrResourceTypes::RaidTicket);
    // The ticket line comes first, then the key line; a resource missing from the set is written
    // as 0.
    return TextManager::Get("TicketAmount", ticket != nullptr ? ticket->Amount() : 0) + "\n" +
           TextManager::Get("KeyAmount", key != nullptr ? key->Amount() : 0);
}

bool IsCapacityAtTop(P type) {
    std::unique_ptr<game::Upgradable> capacity = game::VariousModel::GetUpgradable(type);
    // A product without a capacity is never at the top, so the item row can ask this for any type.
    return capacity != nullptr && !capacity->HasMoreLevel();
}

void BuyForMoney(P type) {
    // The money rows of all three tabs buy through here. None of them redraws itself after the
    // call; ShopPopup::UpdateCurrentTab is the refresh after a grant.
    game::PurchaseFlow::Buy(type);
}

}  // namespace shop_rows

// --- cells ---

void ShopPopupIAPTabCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    const P type = m_data->Type();
    Title->SetText(m_data->Title());
    SetPicture(Image.Get(), shop_rows::PictureOf(type));
    // The special bundles alone carry the event panel and the DC part. Both are set on every
    // update, so a cell given another product does not keep them.
    const bool special = Between(type, P::IAPSpecialGem1, P::IAPSpecialGem4);
    EventPanel->SetActive(special);
    DC->SetActive(special);
    Desc->SetText(Between(type, P::IAPSpecialGem1, P::IAPGem4)
                      ? shop_rows::MergedAmount("MagicStone", RewardAmount(type))
                      : std::string());
    IAPPrice->gameObject()->SetActive(true);
    NonIAPParts->SetActive(false);
    // Sets the flag that FixedUpdate reads, so a row that can be bought costs no further checks.
    m_bNeedUpdate = ShowPriceOrWait(IAPPrice.Get(), type, shop_rows::CanPurchaseIAPRow(type));
}

void ShopPopupIAPTabCell::FixedUpdate() {
    if (m_bNeedUpdate && m_data != nullptr) {
        // Renews the face and the time left at each step. Once the row can be bought, this call
        // puts the price back and clears the flag, which ends the checks.
        m_bNeedUpdate =
            ShowPriceOrWait(IAPPrice.Get(), m_data->Type(), shop_rows::CanPurchaseIAPRow(m_data->Type()));
    }
}

void ShopPopupIAPTabCell::OnTouchPurchase() {
    // ShowPriceOrWait changes only the look of the button, so the touch has to ask again whether
    // the product can be bought.
    if (m_data != nullptr && shop_rows::CanPurchaseIAPRow(m_data->Type())) {
        shop_rows::BuyForMoney(m_data->Type());
    }
}

void ShopPopupItemTabCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    const P type = m_data->Type();
    Title->SetText(m_data->Title());
    const bool redStone = type == P::IAPRedStone1 || type == P::IAPRedStone2;
    // The atlas has to be loaded before the red stone picture is set by name below.
    if (redStone) {
        engine::SkeletonAtlas(shop_layout::kEquipmentsAtlas);  // loads on its first use and stays
    }
    // The red stones' pictures lie in a second atlas, so the row has two sprites and shows one of
    // them. Both are switched each time, as the cell may have shown the other kind before.
    engine::Sprite* shown = redStone ? Image2.Get() : Image.Get();
    Image->gameObject()->SetActive(!redStone);
    Image2->gameObject()->SetActive(redStone);
    SetPicture(shown, shop_rows::PictureOf(type));
    Desc->SetText(shop_rows::DescriptionOf(type));
    const bool money = m_data->IsIAP();
    IAPPrice->gameObject()->SetActive(money);
    ResourcePrices->SetActive(!money);
    if (money) {
        IAPPrice->SetText(MoneyPriceText(type));
    } else if (shop_rows::IsCapacityAtTop(type)) {
        // At the top level there is no next level to sell, so the price is not asked for.
        Price->SetText("-");
    } else {
        std::optional<game::ZrResource> price = game::PurchaseModel::GetPrice(type);
        // A missing price also shows "-", and a touch on such a row ends without a question.
        Price->SetText(price ? price->AmountString() : std::string("-"));
    }
    MaxIcon->SetActive(type == P::KeyMax || type == P::TicketMax);
}

void ShopPopupItemTabCell::OnTouchPurchase() {
    if (m_data == nullptr) {
        return;
    }
    const P type = m_data->Type();
    // Matches the "-" shown in UpdateData: a capacity at its top level does not open the price
    // question.
    if (shop_rows::IsCapacityAtTop(type)) {
        return;
    }
    if (m_data->IsIAP()) {
        shop_rows::BuyForMoney(type);
        return;
    }
    // Read again at the touch, so the question shows the price of now and not the one last drawn.
    std::optional<game::ZrResource> price = game::PurchaseModel::GetPrice(type);
    if (!price) {
        return;
    }
    // The answer may come after the cell has gone. The purchase is then still applied, since it
    // needs only the type, and just the redraw is skipped.
    engine::Ref<ShopPopupItemTabCell> self(this);
    auto buy = [self, type] {
        // Applied before the redraw, so that a capacity row then shows its new amounts and price.
        game::PurchaseModel::ApplyPurchase(type);
        if (self) {
            self->UpdateData();
        }
    };
    AskWithPricePopup::Show(TextManager::Get("AskProductPurchase", m_data->Title()), *price, buy, false);
}

void ShopPopupPackageTabCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    const P type = m_data->Type();
    Name->SetText(m_data->Title());
    // A cell can get another product later, so every optional part is switched off first and the
    // branches below only switch on.
    for (engine::GameObject* part : {Tier->gameObject(), CaptainIcon->gameObject(), TouchGold.Get(),
                                     TicketKey.Get(), Image->gameObject(), Newbie1.Get(), Newbie2.Get()}) {
        part->SetActive(false);
    }
    const bool touchGold = Between(type, P::IAPTouchGoldPackage1, P::IAPTouchGoldPackage3);
    if (touchGold) {
        TouchGold->SetActive(true);
    } else if (type == P::IAPTicketKeyPackage) {
        TicketKey->SetActive(true);
    } else if (type == P::IAPNewbiePackage1) {
        Newbie1->SetActive(true);
    } else if (type == P::IAPNewbiePackage2) {
        Newbie2->SetActive(true);
    } else {
        Image->gameObject()->SetActive(true);
        SetPicture(Image.Get(), shop_rows::PictureOf(type));
        // Hero piece and captain packages share one picture; the tier sprite or the captain icon
        // on top tells them apart.
        if (Between(type, P::IAPHeroPiecePackageC, P::IAPHeroPiecePackageSS)) {
            Tier->gameObject()->SetActive(true);
            Tier->SetSpriteName(game::UnitModel::TierSprite(game::Products::ToHeroTier(type)));
        } else if (type == P::IAPCaptainPiecePackage) {
            CaptainIcon->gameObject()->SetActive(true);
        }
    }
    const bool dailySoul = type == P::IAPSpecialSoul1 || type == P::IAPSpecialSoul2;
    DC->SetActive(dailySoul);
    // Daily products carry this sign and once-only ones the next. The signs only inform; whether
    // the row can be bought is settled by CanPurchasePackageRow.
    OnePerDay->SetActive(dailySoul || type == P::IAPTicketKeyPackage);
    Once->SetActive(game::Products::IsHeroPiecePackage(type) || touchGold || type == P::IAPNewbiePackage1 ||
                    type == P::IAPNewbiePackage2);
    Desc->SetText(shop_rows::DescriptionOf(type));
    m_bNeedUpdate = ShowPriceOrWait(Price.Get(), type, shop_rows::CanPurchasePackageRow(type));
}

void ShopPopupPackageTabCell::FixedUpdate() {
    if (m_bNeedUpdate && m_data != nullptr) {
        // Works as in the gem row but with the package rule, so a daily package opens by itself
        // when its day marker allows it, without the list being filled again.
        m_bNeedUpdate =
            ShowPriceOrWait(Price.Get(), m_data->Type(), shop_rows::CanPurchasePackageRow(m_data->Type()));
    }
}

void ShopPopupPackageTabCell::OnTouchPurchase() {
    // Asked again here because the disabled face does not stop the touch.
    if (m_data != nullptr && shop_rows::CanPurchasePackageRow(m_data->Type())) {
        shop_rows::BuyForMoney(m_data->Type());
    }
}

}  // namespace ui
