#pragma once
// The reward of an ended raid the server granted, shown once the raid lobby's claim came back:
// the dragon, the rank (and the share of players at or above it) with its gems, the tries with
// their soul stones. The reward is paid as the claim arrives, once; a claim arriving while
// another one's popup shows is paid too, and its popup opens when that one closes.

#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/json/zr_json.h"
#include "game/battle/raid_type.h"
#include "ui/popup/popup_base.h"

namespace ui {

class RaidRewardClaimPopup : public PopupBase {
public:
    using Reply = std::shared_ptr<const framework::ZrJson>;

    engine::Ref<engine::Sprite> RaidTypeImage;
    engine::Ref<engine::Label> Ranking;
    engine::Ref<engine::Label> RankingGem;
    engine::Ref<engine::Label> Try;
    engine::Ref<engine::Label> TryGem;

    // Pays the claim's reply and shows it (after the claim popup showing now, if any). A popup
    // the manager refuses is still paid.
    static void Show(game::RaidType raidType, const Reply& reply);
    // The claim popup showing now, or none.
    static RaidRewardClaimPopup* Showing() { return s_showing.Get(); }
    // How many paid claims wait for this popup to close before theirs open.
    size_t WaitingClaims() const { return m_next.size(); }

    void StartPopup() override;
    void ClosePopup() override;

    static void BuildTemplate(engine::GameObject& root);

private:
    struct Claim {
        game::RaidType type = game::RaidType::RedDragon;
        Reply reply;
    };
    // Opens a paid claim's popup, the claims still waiting behind it.
    static RaidRewardClaimPopup* Open(const Claim& claim, std::vector<Claim> next);

    Claim m_claim;
    std::vector<Claim> m_next;

    static inline engine::Ref<RaidRewardClaimPopup> s_showing;
};

}  // namespace ui
