/*
 * Builds, fills and drives the upgrade controls of one hero: the ATT and HP figures, the gold
 * levels, the reinforcement and the soul levels. The Build methods create the widgets and keep
 * them in the panel's refs, which ShowLevels and ShowNumbers then write to without null checks, so
 * the refs must be set first. The Buy methods leave the purchase to HeroUpgrade and, when it
 * succeeds, refresh the resource display. ShowGains wraps such a purchase, compares the hero's
 * stats before and after it and starts timers, which TickGains must be called regularly to run
 * down.
 */
#include "ui/units/hero_upgrade_panel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/text/format.h"
#include "engine/ui/sprite.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/hero.h"
#include "game/core/sound_manager.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource.h"
#include "game/ports/resource_panel_port.h"
#include "game/units/reinforce_upgradable.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/shop_popup.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

using framework::TextManager;
using game::HeroStatLine;
using game::HeroUpgrade;

// Smallest bar width still drawn. In a 240 wide frame, 1 piece of 16 gives a fill of 15 and shows,
// while 1 of 24 gives 10 and hides the bar.
constexpr int kMinProgressFill = 12;
constexpr int kProgressWidth = 240;
constexpr int kProgressHeight = 30;

// The soul-stone member of a line's next price; none past its last level.
std::optional<game::ZrResource> SoulPrice(game::Upgradable& line) {
    // A missing price set and a set without soul stones both give none. The clone is returned by
    // value, so the result stays usable after the line and its price set are gone.
    game::ZrResourceSet* price = line.Price();
    const game::ZrResource* stones =
        price != nullptr ? price->Get(game::ZrResourceTypes::SoulStone) : nullptr;
    return stones != nullptr ? std::optional<game::ZrResource>(stones->Clone()) : std::nullopt;
}

// The owned and the needed pieces of the hero's next reinforcement.
std::pair<int64_t, int64_t> Pieces(game::Hero& hero) {
    // The pointers below are used only while this local object lives; plain numbers leave the
    // function. The need is 0 when there is no next price or it asks for no pieces, and callers
    // must allow for that.
    std::unique_ptr<game::ReinforceUpgradable> reinforce = hero.ReinforceUpgradable();
    game::ZrResourceSet* price = reinforce->Price();
    const game::ZrResource* pieces = price != nullptr ? price->Get(hero.PieceType()) : nullptr;
    return {game::ZrResource::Value(hero.PieceType()), pieces != nullptr ? pieces->Amount() : 0};
}

// A gain label starts hidden; ShowGains switches it on, and TickGains or HideGains switches it
// off.
engine::Label* Gain(engine::GameObject* parent, const char* name, float x, float y) {
    LabelSpec spec = dialog::LabelAt(name, x, y, 140, 28, 22);
    spec.color = unit_layout::kGainColor;
    engine::Label* label = dialog::OutlinedLabel(parent, spec, dialog::kButtonOutline);
    label->gameObject()->SetActive(false);
    return label;
}

// The slot receives the sweeper, not the label, because ShowNumbers sets the figure through the
// sweeper, which writes to the label on its own object.
engine::Label* NumberOf(engine::GameObject* content, const char* name, float y,
                        engine::Ref<NumberSweaper>& slot) {
    engine::Label* label = unit_layout::Outlined(content, name, -250, y, 170, 34, 28);
    auto* sweeper = label->gameObject()->AddComponent<NumberSweaper>();
    sweeper->Number = label;
    slot = sweeper;
    return label;
}

}  // namespace

void HeroUpgradePanel::AskShopForSoulStones() {
    YesOrNoPopup::Show(
        TextManager::Get(HeroUpgrade::kSoulShortAskBuy), [] { ShopPopup::Show(ShopPopup::TabType::Items); },
        nullptr);
}

void HeroUpgradePanel::UpdateResources() {
    game::ResourcePanelPort::Current().UpdateResource();
}

float HeroUpgradePanel::PieceProgress(game::Hero& hero) {
    const auto [owned, needed] = Pieces(hero);
    // No need counts as complete, which also avoids dividing by zero. Otherwise 3 of 10 pieces
    // gives 0.3, and 15 of 10 is capped at 1 so the fill can't outgrow its frame.
    if (needed <= 0) {
        return 1;
    }
    return static_cast<float>(std::min(1.0, static_cast<double>(owned) / static_cast<double>(needed)));
}

std::string HeroUpgradePanel::PieceAmount(game::Hero& hero) {
    const auto [owned, needed] = Pieces(hero);
    return engine::Format("{0}/{1}", owned, static_cast<double>(needed));
}

// Redraws everything that depends on levels and prices, but not the ATT and HP figures, which
// ShowNumbers sets. The step goes to both gold price helpers and has no effect on the
// reinforcement or soul parts.
void HeroUpgradePanel::ShowLevels(game::Hero& hero, const GoldLines& lines, int32_t step) {
    std::unique_ptr<game::ReinforceUpgradable> reinforce = hero.ReinforceUpgradable();
    game::ZrResourceSet* reinforcePrice = reinforce->Price();

    const int fill = static_cast<int>(PieceProgress(hero) * static_cast<float>(ProgressFrame->Width()));
    Progress->SetDimensions(fill, Progress->Height());
    // A sliced fill narrower than its two borders would still draw them.
    Progress->gameObject()->SetActive(fill >= kMinProgressFill);
    ReinforceCanPrice->SetText(PieceAmount(hero));
    // The colour judges the gold alone, whereas the button further down needs the whole price. A
    // white gold price can therefore stand on a disabled button when the pieces are short. Without
    // a gold price the text is a red 0.
    game::ZrResource* gold =
        reinforcePrice != nullptr ? reinforcePrice->Get(game::ZrResourceTypes::Gold) : nullptr;
    const bool goldEnough = gold != nullptr && gold->IsEnoughForConsume();
    ReinforceGoldPrice->SetText(std::string(goldEnough ? "[FFFFFF]" : "[FF0000]") +
                                (gold != nullptr ? gold->AmountString() : std::string("0")) + "[-]");

    // Gold levels count from 0, so level 0 reads "Lv. 1". The reinforcement shows its raw level
    // instead and hides the label at 0.
    ATTLv->SetText("Lv. " + std::to_string(lines.att.Level() + 1));
    HPLv->SetText("Lv. " + std::to_string(lines.hp.Level() + 1));
    ReinforceLv->gameObject()->SetActive(reinforce->Level() > 0);
    ReinforceLv->SetText("+" + std::to_string(reinforce->Level()));
    const bool canReinforce = reinforcePrice != nullptr && reinforcePrice->IsEnoughForConsume();
    ReinforceEnabled->SetActive(canReinforce);
    ReinforceDisabled->SetActive(!canReinforce);

    // Applying the ratio to 100 turns it into whole percent: if 100 becomes 110 now and 120 a
    // level later, the label reads "+10%". The next level is tried on a clone rather than on the
    // object read above.
    const int32_t e0 = reinforce->MainUpgradable().EffectRatio().Value(100);
    std::unique_ptr<game::ReinforceUpgradable> next = reinforce->Clone();
    next->LevelUp(1, true);
    const int32_t e1 = next->MainUpgradable().EffectRatio().Value(100);
    ReinforceEffect->SetText(engine::Format("+{0}%", e1 - e0));

    ATTPrice->SetText(framework::Util::ToAmountString(lines.attPrice.GetPrice(step)));
    HPPRice->SetText(framework::Util::ToAmountString(lines.hpPrice.GetPrice(step)));

    std::unique_ptr<game::Upgradable> attSoul = HeroUpgrade::SoulLine(hero, HeroStatLine::ATT);
    std::unique_ptr<game::Upgradable> hpSoul = HeroUpgrade::SoulLine(hero, HeroStatLine::HP);
    ATTReinforce->SetText(engine::Format("+ {0:#,##0}%", attSoul->EffectLong()));
    HPReinforce->SetText(engine::Format("+ {0:#,##0}%", hpSoul->EffectLong()));
    ATTGemUpgradeIncrease->SetText("+ " + std::to_string(hero.Data().ATTSoulStat.StatIncrease.Value()) + "%");
    HPGemUpgradeIncrease->SetText("+ " + std::to_string(hero.Data().HPSoulStat.StatIncrease.Value()) + "%");
    // A line past its last level has no price, so its button shows an empty text rather than 0.
    const std::optional<game::ZrResource> attStones = SoulPrice(*attSoul);
    const std::optional<game::ZrResource> hpStones = SoulPrice(*hpSoul);
    ATTGemUpgradePrice->SetText(attStones ? attStones->AmountString() : std::string());
    HPGemUpgradePrice->SetText(hpStones ? hpStones->AmountString() : std::string());
}

void HeroUpgradePanel::ShowNumbers(game::Hero& hero, bool animate) {
    ATT->SetNumber(hero.Damage(), animate);
    HP->SetNumber(hero.MaxHP(), animate);
}

void HeroUpgradePanel::HideGains() {
    ATTIncrease->gameObject()->SetActive(false);
    HPIncrease->gameObject()->SetActive(false);
    // Clearing the flags stops the countdowns along with the labels. The spent times can stay as
    // they are, since ShowGains sets them to 0 when it starts a new one.
    m_needATTAnimatingCheck = m_needHPAnimatingCheck = false;
}

// Returns true only if the action succeeded and raised a stat. False can also follow a successful
// action that changed neither figure, and refresh is not called then, so a caller can't read false
// as a failed purchase.
bool HeroUpgradePanel::ShowGains(game::Hero& hero, const std::function<bool()>& action,
                                 const std::function<void()>& refresh) {
    // Both figures must be read before the action runs, since the gain is the difference: damage
    // going from 1,000 to 1,050 shows "+ 50".
    const int64_t d0 = hero.Damage();
    const int64_t h0 = hero.MaxHP();
    if (!action()) {
        return false;
    }
    const int64_t dD = hero.Damage() - d0;
    const int64_t dH = hero.MaxHP() - h0;
    // ATT and HP are tested separately because one action may raise either or both. A second gain
    // while the label is still up replaces the text with the newest difference and restarts its
    // time; the gains are not added up.
    if (dD > 0) {
        ATTIncrease->gameObject()->SetActive(true);
        ATTIncrease->SetText(engine::Format("+ {0:#,##0}", dD));
        m_ATTAnimatingSpend = 0;
        m_needATTAnimatingCheck = true;
    }
    if (dH > 0) {
        HPIncrease->gameObject()->SetActive(true);
        HPIncrease->SetText(engine::Format("+ {0:#,##0}", dH));
        m_HPAnimatingSpend = 0;
        m_needHPAnimatingCheck = true;
    }
    if (dD <= 0 && dH <= 0) {
        return false;
    }
    // Runs after the labels and timers are set, so a refresh that called HideGains would wipe the
    // gains just shown.
    refresh();
    return true;
}

// Takes unscaled time, so the labels expire at the same pace whatever the game's time scale. Each
// stat has its own timer, and a label that is gone is skipped while its timer still ends.
void HeroUpgradePanel::TickGains(float unscaledDelta) {
    const auto tick = [unscaledDelta](bool& running, float& spent, engine::Label* label) {
        if (!running) {
            return;
        }
        spent += unscaledDelta;
        if (spent >= kGainTime) {
            running = false;
            if (label != nullptr) {
                label->gameObject()->SetActive(false);
            }
        }
    };
    tick(m_needATTAnimatingCheck, m_ATTAnimatingSpend, ATTIncrease.Get());
    tick(m_needHPAnimatingCheck, m_HPAnimatingSpend, HPIncrease.Get());
}

// The false result matters when this runs as the action of ShowGains, which then shows no gain and
// skips the refresh.
bool HeroUpgradePanel::BuyGold(game::Hero& hero, HeroStatLine line, int32_t levels) {
    if (!HeroUpgrade::BuyGoldLevels(hero, line, levels)) {
        ToastPopup::Show(HeroUpgrade::kGoldShort);
        return false;
    }
    UpdateResources();
    return true;
}

// A refusal is silent here, unlike the gold and soul purchases, which both tell the player.
bool HeroUpgradePanel::BuyReinforce(game::Hero& hero) {
    if (!HeroUpgrade::BuyReinforce(hero)) {
        return false;
    }
    UpdateResources();
    game::SoundManager::Instance().PlaySound(game::SoundType::HeroReinforce);
    return true;
}

bool HeroUpgradePanel::BuySoul(game::Hero& hero, HeroStatLine line) {
    if (!HeroUpgrade::BuySoulLevel(hero, line)) {
        AskShopForSoulStones();
        return false;
    }
    UpdateResources();
    game::SoundManager::Instance().PlaySound(game::SoundType::HeroSoulUpgrades);
    return true;
}

// Either buys at once or asks with the price first, as HeroUpgrade decides. It never calls BuySoul
// itself: the buy callback must do the whole purchase. The callback may be kept by the popup, so
// whatever it captures has to stay valid until the player answers.
void HeroUpgradePanel::AskOrBuySoul(game::Hero& hero, HeroStatLine line, std::function<void()> buy) {
    if (!HeroUpgrade::SoulAsksFirst(hero, line)) {
        buy();
        return;
    }
    const game::CheckResult check = HeroUpgrade::CheckSoul(hero, line);
    if (!check) {
        // Only a shortage of soul stones leads to the shop question; for other refusals nothing
        // opens and nothing is bought.
        if (check.RefusedFor(HeroUpgrade::kSoulShortAskBuy)) {
            AskShopForSoulStones();
        }
        return;
    }
    std::unique_ptr<game::Upgradable> soul = HeroUpgrade::SoulLine(hero, line);
    // The price is dereferenced below without a test, which relies on a passed check meaning that
    // the line still has a soul-stone price.
    const std::optional<game::ZrResource> price = SoulPrice(*soul);
    const std::string what = TextManager::Get(line == HeroStatLine::ATT ? "AddATT" : "AddHP");
    AskWithPricePopup::Show(TextManager::Get("AskProductPurchase", {what}), *price, std::move(buy), false);
}

// Gives back two labels: the caption as the result and the price through the reference. The
// caption is raised by 14 to leave the lower half of the button to the icon and price at -15.
engine::Label* HeroUpgradePanel::PriceButton(engine::GameObject* parent, const char* name, const char* sprite,
                                             const char* captionKey, const char* icon, float x, float y,
                                             std::function<void()> handler, const char* handlerName,
                                             engine::Ref<engine::Label>& price) {
    ZrButton* button = dialog::Button(parent, name, sprite, captionKey, x, y, std::move(handler), handlerName,
                                      HeroUpgradePanel::kButtonLook);
    engine::Label* title = unit_layout::CaptionOf(button->gameObject());
    title->transform()->SetLocalPosition({0, 14, 0});
    price = unit_layout::Price(button->gameObject(), "Price", icon, -60, -15, 110);
    return title;
}

void HeroUpgradePanel::BuildNumbers(engine::GameObject* content) {
    dialog::DarkLabel(content, "ATTTitle", -250, 55, 170, 28, 20, "ATT");
    NumberOf(content, "ATT", 25, ATT);
    dialog::DarkLabel(content, "HPTitle", -250, -30, 170, 28, 20, "HP");
    NumberOf(content, "HP", -60, HP);
    // Each gain label sits just under its figure: 0 below ATT at 25, and -88 below HP at -60.
    ATTIncrease = Gain(content, "ATTIncrease", -250, 0);
    HPIncrease = Gain(content, "HPIncrease", -250, -88);
}

void HeroUpgradePanel::BuildGoldAndReinforce(engine::GameObject* gold, const Touches& touches) {
    ATTLv = dialog::DarkLabel(gold, "ATTLv", -60, 75, 200, 26, 20);
    // The gold buttons get an empty caption key, and their title labels are kept in the panel so
    // that the text can be set later. The touch handlers are copied into the buttons, so the
    // Touches object need not outlive the build.
    ATTUpgradeTitle = PriceButton(gold, "ATTUpgrade", "button_green", "", "Gold", -60, 35, touches.att,
                                  "OnUpgradeATT", ATTPrice);
    HPLv = dialog::DarkLabel(gold, "HPLv", -60, -10, 200, 26, 20);
    HPUpgradeTitle = PriceButton(gold, "HPUpgrade", "button_green", "", "Gold", -60, -50, touches.hp,
                                 "OnUpgradeHP", HPPRice);

    engine::GameObject* reinforce = unit_layout::Group(gold, "Reinforce", 420, 0);
    dialog::DarkLabel(reinforce, "Title", -60, 85, 130, 28, 22, "Reinforce");
    ReinforceLv = dialog::DarkLabel(reinforce, "ReinforceLv", 60, 85, 100, 28, 22);
    ReinforceEffect = dialog::DarkLabel(reinforce, "ReinforceEffect", 0, 55, 240, 26, 20);
    engine::Sprite* frame = dialog::Icon(reinforce, "ProgressFrame", "frame_dark", 0, 22, kProgressWidth,
                                         kProgressHeight, dialog::kLabelDepth - 2);
    frame->type = engine::SpriteType::Sliced;
    ProgressFrame = frame;
    // Half the frame's width to the left, -120, is the frame's left edge. With the left pivot the
    // bar keeps that end in place when ShowLevels changes its width; its depth puts it between the
    // frame and the labels.
    engine::Sprite* fill = dialog::Icon(reinforce, "Progress", "button_green", -kProgressWidth / 2.0f, 22,
                                        kProgressWidth, kProgressHeight, dialog::kLabelDepth - 1);
    fill->type = engine::SpriteType::Sliced;
    fill->SetPivot(engine::Pivot::Left);
    Progress = fill;
    ReinforceCanPrice = unit_layout::Outlined(reinforce, "ReinforceCanPrice", 0, 22, 220, 30, 22);
    engine::GameObject* buttons = unit_layout::Group(reinforce, "Buttons", 0, -45);
    // The enabled button and the gray face share one spot, and ShowLevels keeps exactly one of
    // them active. The gray one is given no touch handler.
    ReinforceEnabled = dialog::Button(buttons, "ReinforceEnabled", "button_green", "Reinforce", 0, 0,
                                      touches.reinforce, "OnReinforceTouch", HeroUpgradePanel::kButtonLook)
                           ->gameObject();
    ReinforceDisabled = dialog::Face(buttons, "ReinforceDisabled", "button_gray", "Reinforce", 0, 0,
                                     HeroUpgradePanel::kButtonLook);
    for (engine::GameObject* face : {ReinforceEnabled.Get(), ReinforceDisabled.Get()}) {
        unit_layout::CaptionOf(face)->transform()->SetLocalPosition({0, 14, 0});
    }
    // The price belongs to the group rather than to either face, so it stays visible whichever is
    // active; the raised depth keeps it in front of them.
    ReinforceGoldPrice = unit_layout::Price(buttons, "ReinforceGoldPrice", "Gold", -60, -15, 110);
    ReinforceGoldPrice->SetDepth(dialog::kLabelDepth + 2);
}

void HeroUpgradePanel::BuildSoul(engine::GameObject* soul, const Touches& touches) {
    ATTReinforce = dialog::DarkLabel(soul, "ATTReinforce", -50, 75, 100, 26, 20);
    ATTGemUpgradeIncrease = dialog::DarkLabel(soul, "ATTGemUpgradeIncrease", 50, 75, 100, 26, 20);
    // The returned caption is dropped because the key gives these buttons a fixed text; only the
    // price label is kept for ShowLevels.
    PriceButton(soul, "ATTGemUpgrade", "button_blue", "AddATT", "SoulStone", 0, 35, touches.soulATT,
                "OnTouchATTGemUpgrade", ATTGemUpgradePrice);
    HPReinforce = dialog::DarkLabel(soul, "HPReinforce", -50, -10, 100, 26, 20);
    HPGemUpgradeIncrease = dialog::DarkLabel(soul, "HPGemUpgradeIncrease", 50, -10, 100, 26, 20);
    PriceButton(soul, "HPGemUpgrade", "button_blue", "AddHP", "SoulStone", 0, -50, touches.soulHP,
                "OnTouchHPGemUpgrade", HPGemUpgradePrice);
}

}  // namespace ui
