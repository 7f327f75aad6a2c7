#pragma once
// The draw shop (kind 18, the main menu's draw button): five tabs (hero pieces, runes, equipment,
// pets, skill books) of one cell per draw kind. A cell shows how many items a draw gives and what
// it costs now: the tickets held while one is, else the gem price (skill books also black gold);
// the premium daily cell shows its bought look once today's gem draw was made, and while no server
// clock is known. Touching it asks (a yes/no question for a ticket, the price question for gems or
// black gold, the shortage toast when the price is not held), then draws (game::GotchaPurchase)
// and shows the family's result popup. A button opens the piece exchange.

#include <array>
#include <cstdint>

#include "engine/ui/label.h"
#include "game/town/gotcha_purchase.h"
#include "ui/popup/popup_base.h"

namespace ui {

class ZrToggle;

// One draw kind's cell of a tab.
class GotchaCell : public engine::Behaviour {
public:
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> RewardAmount;
    engine::Ref<engine::GameObject> GemIcon;
    engine::Ref<engine::Label> GemPrice;
    engine::Ref<engine::Label> TicketAmounts;
    // The usable buy button and its already-bought look (the premium daily kind switches them).
    engine::Ref<engine::GameObject> PurchaseButton;
    engine::Ref<engine::GameObject> PurchasedButton;
    // Skill books: the black-gold price under its own button.
    engine::Ref<engine::Label> BlackGoldPrice;

    game::GotchaFamily Family() const { return m_family; }
    int32_t Type() const { return m_type; }

    void Setup(int32_t type);
    void SetupButton();
    void OnTouchPurchase() { DoPurchase({m_family, m_type, game::SKillBookGenType::GemGacha}); }
    void OnTouchPurchaseByGem() { OnTouchPurchase(); }
    void OnTouchPurchaseByBlackGold() {
        DoPurchase({m_family, m_type, game::SKillBookGenType::BlackGoldGacha});
    }

    // Starts one draw: its question, or the shortage toast; a refused draw does nothing. The result
    // popups' buy-again buttons call it too.
    static void DoPurchase(const game::GotchaDraw& draw);

    static GotchaCell* Build(engine::GameObject* parent, game::GotchaFamily family, int32_t type, float x);

private:
    game::GotchaFamily m_family = game::GotchaFamily::Piece;
    int32_t m_type = 0;
};

class GotchaPopup : public PopupBase {
public:
    enum class Tab : int32_t { Piece = 0, Rune = 1, Equip = 2, Pet = 3, SkillBook = 4, None = 5 };
    static constexpr int kTabs = static_cast<int>(Tab::None);
    static constexpr int kMostCells = 4;
    static constexpr float kNarrowRatio = 1.6f;
    static constexpr float kNarrowScale = 0.75f;

    using Cells = std::array<engine::Ref<GotchaCell>, kMostCells>;
    std::array<Cells, kTabs> TabCells;
    std::array<engine::Ref<engine::GameObject>, kTabs> Panels;
    std::array<engine::Ref<ZrToggle>, kTabs> Tabs;
    engine::Ref<engine::Label> BlackGoldAmount;

    static GotchaPopup* Instance() { return m_instance.Get(); }
    static void Show();
    // Refreshes the open popup's tab; nothing while none is open.
    static void UpdatePanel();

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    void OnTouchPiece() { showTab(Tab::Piece); }
    void OnTouchRune() { showTab(Tab::Rune); }
    void OnTouchEquip() { showTab(Tab::Equip); }
    void OnTouchPet() { showTab(Tab::Pet); }
    void OnTouchSKill() { showTab(Tab::SkillBook); }
    void OnTouchExchange();

    Tab CurrentTab() const { return m_curTab; }
    GotchaCell* Cell(Tab tab, int32_t type) const;

    static void BuildTemplate(engine::GameObject& root);

private:
    void showTab(Tab tab);
    void updatePanel();

    Tab m_curTab = Tab::None;
    static inline engine::Ref<GotchaPopup> m_instance;
};

}  // namespace ui
