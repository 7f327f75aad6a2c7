/*
 * Shows the rewards of a waiting boss offer, pays the one picked and moves on to the next offer.
 * ShowPending creates the popup and gives it a copy of the offer, which must be there before
 * StartPopup fills the cells, or they would all be hidden. A cell's button goes through TakeReward
 * to the static RewardTaken, which pays and closes, and OnDestroy then looks for another offer.
 * The taken flag is static, so it outlives each popup: StartPopup clears it, RewardTaken sets it,
 * and ClosePopup and OnDestroy decide by it.
 */
#include "ui/dungeon/dungeon_boss_reward_popup.h"

#include <optional>
#include <string>

#include "engine/platform/preferences.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/box_collider.h"
#include "framework/text/text_manager.h"
#include "game/battle/dungeon/dungeon_boss_reward_offer.h"
#include "game/ports/resource_panel_port.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/text/label_text.h"

namespace ui {

namespace {

struct CellLook {
    const char* nameKey;
    const char* atlas;
    const char* sprite;
};

// Gold shares its branch with default, so a type without a case of its own is shown as gold and
// the caller never gets null names.
CellLook LookOf(game::DungeonBossRewardType type) {
    switch (type) {
        case game::DungeonBossRewardType::Gem:
            return {"MagicStone", DungeonBossRewardCell::kImagesAtlas, "shop_ui_magicstones3"};
        case game::DungeonBossRewardType::SoulStone:
            return {"SoulStone", DungeonBossRewardCell::kImagesAtlas, "2shop_ui_soul_stone3"};
        case game::DungeonBossRewardType::RedStone:
            return {"RedStone", DungeonBossRewardCell::kEquipmentsAtlas, "shop_ui_red_magicstones3"};
        case game::DungeonBossRewardType::Gold:
        default:
            return {"Gold", DungeonBossRewardCell::kImagesAtlas, "shop_ui_gold"};
    }
}

}  // namespace

void DungeonBossRewardCell::Set(const game::DungeonBossReward& reward) {
    // Both atlases load on the first use and stay.
    engine::SkeletonAtlas(kImagesAtlas);
    engine::SkeletonAtlas(kEquipmentsAtlas);
    m_reward = reward;
    const CellLook look = LookOf(reward.Type);
    if (Name) {
        Name->SetText(framework::TextManager::Get(look.nameKey));
    }
    if (engine::Sprite* icon = Icon.Get()) {
        icon->SetSprite(look.atlas, look.sprite);
        icon->MakePixelPerfect();
    }
    if (Amount) {
        // A reward may resolve to no resource; the label is then emptied, so it does not keep the
        // amount of an earlier Set.
        const std::optional<game::ZrResource> pays = reward.GetReward();
        Amount->SetText(pays ? pays->AmountString() : std::string());
    }
}

void DungeonBossRewardCell::TakeReward() {
    DungeonBossRewardPopup::RewardTaken(Index);
}

void DungeonBossRewardPopup::ShowPending() {
    // An open popup holds the instance, so a second call cannot stack another one over the same
    // offer.
    if (Instance() != nullptr || game::DungeonBossRewardOffer::WaitingOffers() == 0) {
        return;
    }
    auto* popup = PopupManager::Create<DungeonBossRewardPopup>(ZrPopupType::DungeonBossRewardPopup);
    if (popup == nullptr) {
        return;
    }
    HoldInstance(popup);
    popup->m_rewards = game::DungeonBossRewardOffer::Pending();
}

void DungeonBossRewardPopup::StartPopup() {
    PopupBase::StartPopup();
    for (size_t i = 0; i < Rewards.size(); ++i) {
        DungeonBossRewardCell* cell = Rewards[i].Get();
        if (cell == nullptr) {
            continue;
        }
        // A shorter offer hides the cells left over: with two rewards, cells 0 and 1 show and cell
        // 2 is switched off. Rewards beyond the number of cells are not shown.
        cell->gameObject()->SetActive(i < m_rewards.size());
        if (i < m_rewards.size()) {
            // Choose takes the position within the offer, so the index is set again from the loop
            // and does not rely on the template's value.
            cell->Index = static_cast<int32_t>(i);
            cell->Set(m_rewards[i]);
        }
    }
    // The flag may still be true from the popup before. Left so, this one would pay nothing on a
    // pick and could be closed without one.
    m_bRewardTaken = false;
    dialog::RaisePanel(*this, kPanelDepth);
}

void DungeonBossRewardPopup::RewardTaken(int32_t index) {
    DungeonBossRewardPopup* popup = Instance();
    // Taps that arrive after the first, while the popup is still closing, skip the payment.
    if (!m_bRewardTaken) {
        // The offer ends with its payment; a pick outside it pays nothing and leaves it waiting.
        if (game::DungeonBossRewardOffer::Choose(index)) {
            game::ResourcePanelPort::Current().UpdateResource();
        }
    }
    // Must be set before ClosePopup, which refuses to close while rewards are shown and nothing
    // was taken. It is set even when Choose turned the index down, so the popup closes then too,
    // and OnDestroy brings the still waiting offer back.
    m_bRewardTaken = true;
    if (popup != nullptr) {
        popup->ClosePopup();
    }
}

void DungeonBossRewardPopup::ClosePopup() {
    // Made bare, with nothing to pick, it closes on request like any popup.
    if ((!m_bRewardTaken && !m_rewards.empty()) || IsClosing()) {
        return;
    }
    SingletonPopupBase::ClosePopup();
}

void DungeonBossRewardPopup::OnDestroy() {
    // Has to come before ShowPending, which gives up as long as Instance() returns a popup.
    ReleaseInstance();
    // A second boss's offer waiting behind the one just taken.
    if (m_bRewardTaken) {
        ShowPending();
    }
}

void DungeonBossRewardPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<DungeonBossRewardPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 760, 420);
    dialog::DarkLabel(window, "Title", 0, 160, 680, 50, 32, "BossRewardTitle");
    for (int i = 0; i < kCells; ++i) {
        auto* object = engine::GameObject::Create("Reward" + std::to_string(i), window);
        // The cells stand at x -240, 0 and 240; at a width of 210 that leaves a gap of 30 between
        // them.
        object->transform()->SetLocalPosition({-240.0f + 240.0f * static_cast<float>(i), -20.0f, 0.0f});
        auto* frame = object->AddComponent<engine::Sprite>();
        frame->SetSprite(dialog::kAtlas, "frame_light");
        frame->type = engine::SpriteType::Sliced;
        frame->SetDimensions(210, 250);
        frame->SetDepth(2);
        auto* cell = object->AddComponent<DungeonBossRewardCell>();
        cell->Index = i;
        cell->Name = dialog::DarkLabel(object, "Name", 0, 90, 190, 40, 26);
        cell->Amount = dialog::DarkLabel(object, "Amount", 0, -70, 190, 40, 28);
        auto* icon = engine::GameObject::Create("Icon", object)->AddComponent<engine::Sprite>();
        icon->transform()->SetLocalPosition({0.0f, 10.0f, 0.0f});
        icon->SetDimensions(96, 96);
        icon->SetDepth(3);
        cell->Icon = icon;
        // The button keeps a Ref and not a bare pointer, and looks the cell up on each press, so a
        // press after the cell is gone does nothing.
        engine::Ref<DungeonBossRewardCell> owner(cell);
        dialog::Button(
            object, "TakeButton", "button_green", "Take", 0, -150,
            [owner] {
                if (DungeonBossRewardCell* target = owner.Get()) {
                    target->TakeReward();
                }
            },
            "TakeReward");
        popup->Rewards.emplace_back(cell);
    }
}

namespace {

void ShowBossRewardSample() {
    using game::DungeonBossRewardType;
    // Offers are kept in the preferences, and ShowPending takes the first one waiting; without
    // clearing them the sample could show an older offer in place of its own.
    engine::Preferences::DeleteKey(game::DungeonBossRewardOffer::PreferenceKey);
    game::DungeonBossRewardOffer::Offer({game::DungeonBossReward{DungeonBossRewardType::Gold, 2},
                                         game::DungeonBossReward{DungeonBossRewardType::Gem, 1},
                                         game::DungeonBossReward{DungeonBossRewardType::RedStone, 0}});
    DungeonBossRewardPopup::ShowPending();
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::DungeonBossRewardPopup,
                                       .samples = {{"boss_reward", &ShowBossRewardSample}},
                                       .build = &DungeonBossRewardPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
