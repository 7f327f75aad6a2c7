/*
 * Credits claimed raid rewards and shows them one popup at a time. Show credits the reply at once,
 * then either queues the claim on the popup already showing or opens a new one. ClosePopup hands
 * the remaining queue to the next popup through Open, so the queue travels from popup to popup,
 * and s_showing marks the one that currently holds it.
 */
#include "ui/popups/raid_reward_claim_popup.h"

#include <string>
#include <utility>

#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "game/battle/raid/world_raid_result.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/live_ops_parts.h"

namespace ui {

namespace {

std::string RaidTypeSprite(game::RaidType type) {
    // The enumerator's number becomes part of the sprite name, so renumbering RaidType would
    // select different art.
    return "ui_raid_button_" + std::to_string(static_cast<int32_t>(type));
}

}  // namespace

void RaidRewardClaimPopup::Show(game::RaidType raidType, const Reply& reply) {
    if (!reply) {
        return;
    }
    // Credited here and not in Open, so a claim that waits in the queue is neither delayed nor
    // credited a second time when its turn comes.
    game::WorldRaidResult::EarnClaimedReward(*reply);
    const Claim claim{raidType, reply};
    // A closing popup does not count as showing: ClosePopup may already have passed its queue on,
    // and a claim added then would be lost.
    if (RaidRewardClaimPopup* showing = s_showing.Get(); showing != nullptr && !showing->IsClosing()) {
        showing->m_next.push_back(claim);
        return;
    }
    Open(claim, {});
}

RaidRewardClaimPopup* RaidRewardClaimPopup::Open(const Claim& claim, std::vector<Claim> next) {
    auto* popup = PopupManager::Create<RaidRewardClaimPopup>(ZrPopupType::RaidRewardClaimPopup);
    // The claim and its queue are dropped here, but Show has already credited them, so it is the
    // display that is lost.
    if (popup == nullptr) {
        return nullptr;
    }
    // StartPopup reads m_claim, so it has to run after this assignment; with no reply set it
    // returns and leaves the labels unfilled.
    popup->m_claim = claim;
    popup->m_next = std::move(next);
    if (popup->RaidTypeImage) {
        popup->RaidTypeImage->SetSprite(dialog::kAtlas, RaidTypeSprite(claim.type));
    }
    s_showing = popup;
    return popup;
}

void RaidRewardClaimPopup::StartPopup() {
    PopupBase::StartPopup();
    if (!m_claim.reply) {
        return;
    }
    const framework::ZrJson& reply = *m_claim.reply;
    // Each level may be absent; a missing "rewards", "rank" or "try" object leads to an amount of
    // 0.
    const std::shared_ptr<const framework::ZrJson> rewards = reply.GetJson("rewards");
    const std::shared_ptr<const framework::ZrJson> rank = rewards ? rewards->GetJson("rank") : nullptr;
    const std::shared_ptr<const framework::ZrJson> tries = rewards ? rewards->GetJson("try") : nullptr;
    // Two lines: the rank text, then the ratio text in brackets. The ratio is read as a string, so
    // "3.5" is passed on unchanged.
    Ranking->SetText(engine::Format("{0}\n({1})", framework::TextManager::Get("Rank", reply.GetInt32("rank")),
                                    framework::TextManager::Get("RankRatio", reply.GetString("rank_ratio"))));
    RankingGem->SetText(engine::Format("{0:#,##0}", rank ? rank->GetInt64("gem") : 0));
    Try->SetText(framework::TextManager::Get("TryCount", reply.GetInt32("try_count")));
    TryGem->SetText(engine::Format("{0:#,##0}", tries ? tries->GetInt64("soul") : 0));
}

void RaidRewardClaimPopup::ClosePopup() {
    // A second call must stop here, or it would open another queued claim.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    if (s_showing.Get() == this) {
        s_showing = nullptr;
    }
    if (!m_next.empty()) {
        // For claims A, B and C, A holds [B, C]; closing A opens B with [C], and closing B opens C
        // with an empty queue. The front is copied before the erase destroys it.
        const Claim next = m_next.front();
        m_next.erase(m_next.begin());
        Open(next, std::exchange(m_next, {}));
    }
}

void RaidRewardClaimPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<RaidRewardClaimPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 720, 560);
    dialog::DarkLabel(window, "Title", 0, 235, 560, 50, 32, "RaidRewardClaimTitle");
    // The sprite given here is a starting value; Open replaces it with the one for the claim's
    // raid type.
    popup->RaidTypeImage = dialog::Icon(window, "RaidTypeImage", RaidTypeSprite(game::RaidType::RedDragon), 0,
                                        125, 260, 110, dialog::kLabelDepth);
    popup->Ranking = dialog::DarkLabel(window, "Ranking", -130, -5, 300, 90, 28);
    live_ops::IconObject(window, "GemIcon", live_ops::kGemIcon, 90, -5, 48);
    popup->RankingGem = dialog::DarkLabel(window, "RankingGem", 200, -5, 160, 44, 28);
    popup->Try = dialog::DarkLabel(window, "Try", -130, -110, 300, 44, 28);
    live_ops::IconObject(window, "SoulIcon", live_ops::kSoulIcon, 90, -110, 48);
    popup->TryGem = dialog::DarkLabel(window, "TryGem", 200, -110, 160, 44, 28);
    dialog::Button(
        window, "OkButton", "button_green", "Confirm", 0, -210, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowClaimSample() {
    // The sample goes through Show, so its reply is handed to EarnClaimedReward like any other.
    RaidRewardClaimPopup::Show(game::RaidType::GreenDragon, framework::ZrJson::ParseJson(R"({
        "result": 0, "rank": 42, "rank_ratio": "3.5", "try_count": 57,
        "rewards": {"rank": {"gem": 100}, "try": {"soul": 70}}})"));
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::RaidRewardClaimPopup,
                                       .samples = {{"raid-reward-claim", &ShowClaimSample}},
                                       .build = &RaidRewardClaimPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
