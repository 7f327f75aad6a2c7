/*
 * Shows one raid's state by switching a fixed set of child objects, and carries a reward claim
 * from the tap to the server's reply. The claim is asynchronous: OnTouchTakeReward raises
 * m_bRequesting and sends the request, and Claimed lowers it once the reply is in.
 */
#include "screens/raid/world_raid_entrance_button.h"

#include <memory>

#include "engine/scene/game_object.h"
#include "game/battle/raid/world_raid_context.h"
#include "game/battle/raid/world_raid_model.h"
#include "ui/popups/raid_reward_claim_popup.h"
#include "ui/widgets/loading_notification.h"

namespace screens {

namespace {

// A claim's reply whose "result" says it was paid.
constexpr int64_t kClaimPaid = 0;

// An object that was not assigned is passed over, so a button may be built without some of its
// parts.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void WorldRaidEntranceButton::SetEnabled() {
    SetShown(Enabled, true);
    SetShown(TakeRewardButton, false);
    SetShown(Disabled, false);
    SetShown(Calculating, false);
}

void WorldRaidEntranceButton::SetHasReward() {
    SetShown(Enabled, true);
    SetShown(TakeRewardButton, true);
    SetShown(Disabled, false);
    SetShown(Calculating, false);
}

void WorldRaidEntranceButton::SetCalculating() {
    SetShown(Enabled, false);
    SetShown(Disabled, true);
    SetShown(NextWeekLabel, false);
    SetShown(Calculating, true);
}

void WorldRaidEntranceButton::SetNextWeek() {
    SetShown(Enabled, false);
    SetShown(Disabled, true);
    SetShown(NextWeekLabel, true);
    SetShown(Calculating, false);
}

void WorldRaidEntranceButton::SetDisabled() {
    SetShown(Enabled, false);
    SetShown(Disabled, true);
    SetShown(NextWeekLabel, false);
    SetShown(Calculating, false);
}

void WorldRaidEntranceButton::SetCallback(std::function<void()> cb) {
    m_cb = std::move(cb);
    m_bRequesting = false;
}

void WorldRaidEntranceButton::OnTouch() {
    if (m_cb) {
        m_cb();
    }
}

void WorldRaidEntranceButton::OnTouchTakeReward() {
    const auto type = static_cast<game::RaidType>(RaidType);
    const std::shared_ptr<game::WorldRaidContext> context = game::WorldRaidModel::Context();
    // The reward is looked up again at the tap, since the context may be missing or its reward
    // already taken while the control is on screen.
    if (m_bRequesting || !context || !context->HasReward(type)) {
        return;
    }
    // Raised before the request goes out, so a second tap during the wait stops at the check above
    // and sends nothing.
    m_bRequesting = true;
    ui::LoadingNotification::Show();
    // The reply can come after the lobby is destroyed; the reference then tests false and Claimed
    // is skipped.
    engine::Ref<WorldRaidEntranceButton> self(this);
    game::WorldRaidModel::RewardClaim(
        type, [self, type](game::RaidServerResponse response, game::WorldRaidModel::Json reply) {
            // Three things must hold: the transport succeeded, a body came back, and its result is
            // 0. A successful response with result 3 is unpaid. The body is tested before it is
            // read.
            const bool paid = response == game::RaidServerResponse::Success && reply &&
                              reply->GetInt64("result") == kClaimPaid;
            ui::LoadingNotification::Close();
            if (paid) {
                // The popup pays the reward, the lobby gone or not.
                ui::RaidRewardClaimPopup::Show(type, reply);
            }
            if (self) {
                self->Claimed(paid);
            }
        });
}

// An unpaid claim only lowers the flag, so the player can tap again; a paid one closes the button.
void WorldRaidEntranceButton::Claimed(bool paid) {
    m_bRequesting = false;
    if (paid) {
        SetDisabled();
    }
}

}  // namespace screens
