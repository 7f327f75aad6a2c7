#pragma once
// The upgrade panel the hero store popup's cells and the captain popup share: the hero's ATT and
// HP (swept to a new value), the gold levels of both for the selected step, the reinforcement with
// its piece bar and its gold, and the two soul-stone levels; after a purchase that raised ATT or
// HP, the gains float for 1.5 s of unscaled time. The owner makes the hero and its gold lines and
// says what each touch buys; the panel shows, asks and pays through game::HeroUpgrade.

#include <functional>
#include <memory>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/multiple_upgrade_price.h"
#include "game/town/hero_upgrade.h"
#include "ui/popup/dialog_layout.h"
#include "ui/widgets/number_sweaper.h"

namespace game {
class Hero;
class Upgradable;
}  // namespace game

namespace ui {

class HeroUpgradePanel {
public:
    static constexpr float kGainTime = 1.5f;
    // The panel's buttons: a title over a price.
    static constexpr dialog::FaceLook kButtonLook{.width = 200,
                                                  .height = 64,
                                                  .captionWidth = 180,
                                                  .captionHeight = 28,
                                                  .fontSize = 22,
                                                  .outline = dialog::kButtonOutline};

    engine::Ref<NumberSweaper> ATT;
    engine::Ref<NumberSweaper> HP;
    engine::Ref<engine::Label> ATTUpgradeTitle;
    engine::Ref<engine::Label> HPUpgradeTitle;
    engine::Ref<engine::Label> ATTIncrease;
    engine::Ref<engine::Label> HPIncrease;
    engine::Ref<engine::Label> ATTReinforce;
    engine::Ref<engine::Label> HPReinforce;
    engine::Ref<engine::Label> ATTLv;
    engine::Ref<engine::Label> HPLv;
    engine::Ref<engine::Label> ReinforceLv;
    engine::Ref<engine::Label> ReinforceEffect;
    engine::Ref<engine::Label> ATTPrice;
    engine::Ref<engine::Label> HPPRice;
    engine::Ref<engine::Label> ReinforceCanPrice;
    engine::Ref<engine::Label> ReinforceGoldPrice;
    engine::Ref<engine::Widget> ProgressFrame;
    engine::Ref<engine::Widget> Progress;
    engine::Ref<engine::Label> ATTGemUpgradeIncrease;
    engine::Ref<engine::Label> ATTGemUpgradePrice;
    engine::Ref<engine::Label> HPGemUpgradeIncrease;
    engine::Ref<engine::Label> HPGemUpgradePrice;
    engine::Ref<engine::GameObject> ReinforceEnabled;
    engine::Ref<engine::GameObject> ReinforceDisabled;

    // The gold lines of the shown hero and their prices for the steps.
    struct GoldLines {
        game::Upgradable& att;
        game::MultipleUpgradePrice& attPrice;
        game::Upgradable& hp;
        game::MultipleUpgradePrice& hpPrice;
    };
    // What the panel's buttons run.
    struct Touches {
        std::function<void()> att;
        std::function<void()> hp;
        std::function<void()> reinforce;
        std::function<void()> soulATT;
        std::function<void()> soulHP;
    };

    // The owned pieces over the reinforcement's need, at most 1; and "{owned}/{needed}".
    static float PieceProgress(game::Hero& hero);
    static std::string PieceAmount(game::Hero& hero);

    // Every label but the two numbers: levels, prices for the step index, the reinforcement and
    // the soul lines.
    void ShowLevels(game::Hero& hero, const GoldLines& lines, int32_t step);
    // ATT and HP, swept when told.
    void ShowNumbers(game::Hero& hero, bool animate);
    void HideGains();
    // Runs a purchase; when it raised ATT or HP the gains show and the numbers are shown again
    // (refresh). Gives whether either rose.
    bool ShowGains(game::Hero& hero, const std::function<bool()>& action,
                   const std::function<void()>& refresh);
    // The gains' timers, each late frame with its unscaled time.
    void TickGains(float unscaledDelta);

    // The purchases; each gives whether it paid. A short gold line toasts; short soul stones ask
    // whether to visit the shop.
    static bool BuyGold(game::Hero& hero, game::HeroStatLine line, int32_t levels);
    static bool BuyReinforce(game::Hero& hero);
    static bool BuySoul(game::Hero& hero, game::HeroStatLine line);
    // The question that offers the shop's item tab when soul stones are short.
    static void AskShopForSoulStones();
    // The resource counters of the top bar, after a payment.
    static void UpdateResources();
    // A soul level: the first after the price question (buy runs on its yes), later ones at once.
    static void AskOrBuySoul(game::Hero& hero, game::HeroStatLine line, std::function<void()> buy);

    // A button with a title on its upper half and a price with its icon on the lower; gives the
    // title and sets the price label.
    static engine::Label* PriceButton(engine::GameObject* parent, const char* name, const char* sprite,
                                      const char* captionKey, const char* icon, float x, float y,
                                      std::function<void()> handler, const char* handlerName,
                                      engine::Ref<engine::Label>& price);

    // The numbers with their gain labels under content, the gold levels and the reinforcement
    // under gold, the soul levels under soul.
    void BuildNumbers(engine::GameObject* content);
    void BuildGoldAndReinforce(engine::GameObject* gold, const Touches& touches);
    void BuildSoul(engine::GameObject* soul, const Touches& touches);

private:
    float m_ATTAnimatingSpend = 0;
    bool m_needATTAnimatingCheck = false;
    float m_HPAnimatingSpend = 0;
    bool m_needHPAnimatingCheck = false;
};

}  // namespace ui
