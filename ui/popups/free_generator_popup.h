#pragma once
// The eight free reward generators: four premium cells (gems, gold, soul stones, automatic-touch
// time; takeable once the free-charge premium was bought) and four video cells (the same rewards,
// each paid by a rewarded video unless the premium was bought; a video must still be ready). A
// cell shows its amount, the chances left today and either its take button or the time to wait.
// The premium button leads to the premium's guide, whose buy button goes to the store; the
// grant closes the guide and redraws the cells. The offerwall button opens the offerwall.
//
// A video that ends after the popup closed still pays its generator once, through the model.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/ui/label.h"
#include "framework/text/translator.h"
#include "game/progression/economy/free_generate_model.h"
#include "ui/popup/singleton_popup_base.h"

namespace ui {

class FreeGeneratorCell : public engine::Behaviour {
public:
    engine::Ref<engine::Label> RemainChance;
    engine::Ref<engine::Label> RemainTime;
    engine::Ref<engine::GameObject> EnabledButton;
    engine::Ref<engine::GameObject> DIsabledButton;
    engine::Ref<engine::Label> Amount;
    // The video cells' caption; with the premium bought it reads "TakeFreeReward".
    engine::Ref<framework::Translator> ButtonLabel;

    void Setup(int32_t type);
    void ResetView();
    void OnTouchTake();

    int32_t Type() const { return m_type; }
    bool NeedsUpdate() const { return m_bNeedUpdate; }
    // The amount's text: whole "Minutes" for the automatic-touch kinds, the reward's amount else.
    static std::string AmountText(game::FreeGenerateModel::Types type, const game::ZrResource& reward);

protected:
    void FixedUpdate() override;

private:
    bool m_bNeedUpdate = false;
    int32_t m_type = 0;
    std::optional<game::FreeGenerateModel> m_model;
};

class FreeGeneratorPopup : public SingletonPopupBase<FreeGeneratorPopup> {
public:
    static constexpr int32_t kCellsPerRow = 4;
    // The window's height once the premium was bought and the strip of its button is gone.
    static constexpr int kBoughtHeight = 620;

    std::array<engine::Ref<FreeGeneratorCell>, kCellsPerRow> VideoCells;
    std::array<engine::Ref<FreeGeneratorCell>, kCellsPerRow> PremiumCells;
    engine::Ref<engine::GameObject> PurchaseButton;
    engine::Ref<engine::GameObject> BackgroundSprite;

    static FreeGeneratorPopup* Show();
    // Redraws every cell of the open popup; nothing without one.
    static void UpdateViews();
    static bool PremiumBought();
    // Takes the kind's reward through its model: the toast, the ads totals and the cells
    // redrawn; whether a reward was taken.
    static bool TakeReward(int32_t type);
    // A taken gold, gem or soul-stone reward counts in the player record's ads totals.
    static void AddToAdsTotals(const game::ZrResource& reward);

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    void OnTouchOfferwall();
    void OnTouchPurchasePremium();

    static void BuildTemplate(engine::GameObject& root);
};

class FreeGeneratorPremiumGuide : public SingletonPopupBase<FreeGeneratorPremiumGuide> {
public:
    engine::Ref<engine::Label> Price;

    // The premium was bought: the open guide closes.
    static void Purchased();

    void StartPopup() override;
    // The premium through the store, unless it was bought.
    void BuyProduct();

    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace ui
