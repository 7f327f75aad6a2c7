/*
 * Builds both rank banners in code from one shared body, a framed rank line with its pulse tween.
 * Each builder adds its own movement, connects the tweens' finishes to the banner's methods and
 * hands the parts to the banner component. The lobbies' banner grows, pulses and climbs away with
 * its whole holder inactive between runs, while the dungeon's slides in from the left and hides
 * only its panel.
 */
#include "screens/ranking/rank_banner_layout.h"

#include "battleview/towers/tower_battle_layout.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "screens/ranking/dungeon_rank_banner.h"
#include "screens/ranking/lobby_rank_banner.h"
#include "ui/popup/dialog_layout.h"

namespace screens {

namespace {

using battleview::LayoutChild;

// Over the hosts' own widgets and their figures.
constexpr int kBannerDepth = 60;
constexpr int kBannerWidth = 380;
constexpr int kBannerHeight = 72;
constexpr int kRankFontSize = 30;
// A lobby banner plays these in turn, so a full run takes about 0.25 + 0.45 + 0.6 = 1.3 s. The
// dungeon's slide shares the first value.
constexpr float kAppearSeconds = 0.25f;
constexpr float kPulseSeconds = 0.45f;
constexpr float kClimbSeconds = 0.6f;
// How far the lobbies' banner rises as it leaves, and how large the pulse starts.
constexpr float kClimbRise = 90.0f;
constexpr float kPulseScale = 1.35f;
constexpr float kAppearScale = 0.2f;
// Where the dungeon's banner waits, left of the screen.
constexpr float kDungeonOffscreenX = -900.0f;

struct BannerBody {
    engine::GameObject* panel = nullptr;
    engine::Label* rank = nullptr;
    engine::TweenScale* pulse = nullptr;
};

// The parts come back as plain pointers for the builder to connect; the objects themselves belong
// to the scene under holder.
BannerBody Body(engine::GameObject* holder, float x, float y) {
    holder->AddComponent<engine::Panel>()->SetDepth(kBannerDepth);
    BannerBody body;
    body.panel = LayoutChild(holder, "BGPanel", x, y);
    ui::dialog::Icon(body.panel, "Frame", "panel", 0, 0, kBannerWidth, kBannerHeight, 1)->type =
        engine::SpriteType::Sliced;
    body.rank = battleview::LayoutText(body.panel, "Rank", 0, 0, kBannerWidth - 30, kRankFontSize);
    body.rank->SetDepth(3);
    // A ranker's rank and the coloured change come with inline colour markup.
    body.rank->SetSupportEncoding(true);
    body.pulse = body.rank->gameObject()->AddComponent<engine::TweenScale>();
    // The pulse starts at 1.35 and settles to normal size, so the line ends at the scale it rests
    // at. It starts disabled because the banner plays it once it has appeared.
    body.pulse->from = {kPulseScale, kPulseScale, 1.0f};
    body.pulse->to = engine::Vector3::One();
    body.pulse->duration = kPulseSeconds;
    body.pulse->method = engine::Easing::EaseOut;
    body.pulse->SetEnabled(false);
    return body;
}

}  // namespace

LobbyRankBanner* BuildLobbyRankBanner(engine::GameObject* lobby, float x, float y) {
    auto* holder = LayoutChild(lobby, "RankingUpdate");
    auto* banner = holder->AddComponent<LobbyRankBanner>();
    const BannerBody body = Body(holder, x, y);
    // The finish callbacks hold this reference and test it at each call, so they do nothing once
    // it no longer yields a banner.
    engine::Ref<LobbyRankBanner> owner(banner);
    auto* appear = body.panel->AddComponent<engine::TweenScale>();
    appear->from = {kAppearScale, kAppearScale, 1.0f};
    appear->to = engine::Vector3::One();
    appear->duration = kAppearSeconds;
    appear->method = engine::Easing::EaseOut;
    appear->onFinished.Set([owner] {
        if (LobbyRankBanner* target = owner.Get()) {
            target->AppearTweenFinished();
        }
    });
    auto* climb = body.panel->AddComponent<engine::TweenPosition>();
    // Must equal the place given to Body, because Hide moves the panel back to this point. With y
    // at 200 the banner climbs to 290.
    climb->from = {x, y, 0.0f};
    climb->to = {x, y + kClimbRise, 0.0f};
    climb->duration = kClimbSeconds;
    climb->method = engine::Easing::EaseIn;
    climb->onFinished.Set([owner] {
        if (LobbyRankBanner* target = owner.Get()) {
            target->ClimbingTweenFinished();
        }
    });
    body.pulse->onFinished.Set([owner] {
        if (LobbyRankBanner* target = owner.Get()) {
            target->RankingTweenFinished();
        }
    });
    banner->AppearTween = appear;
    banner->RankingTween = body.pulse;
    banner->ClimbingTween = climb;
    banner->BGPanel = body.panel;
    banner->Rank = body.rank;
    // Comes after the references are set, since Hide works through them: it stops the new tweens,
    // shrinks the panel to 0.2 and makes the holder inactive.
    banner->Hide();
    return banner;
}

DungeonRankBanner* BuildDungeonRankBanner(engine::GameObject* screen, float x, float y) {
    auto* holder = LayoutChild(screen, "DungeonRankingUpdate");
    const BannerBody body = Body(holder, kDungeonOffscreenX, y);
    // Only the panel is hidden. The holder stays active so that the banner can register in Awake
    // and receive LateUpdate.
    body.panel->SetActive(false);
    auto* banner = holder->AddComponent<DungeonRankBanner>();
    engine::Ref<DungeonRankBanner> owner(banner);
    auto* slide = body.panel->AddComponent<engine::TweenPosition>();
    // The same point as the panel's built position, so the first slide starts without a jump.
    slide->from = {kDungeonOffscreenX, y, 0.0f};
    slide->to = {x, y, 0.0f};
    slide->duration = kAppearSeconds;
    slide->method = engine::Easing::EaseOut;
    slide->SetEnabled(false);
    slide->onFinished.Set([owner] {
        if (DungeonRankBanner* target = owner.Get()) {
            target->AppearTweenFinished();
        }
    });
    body.pulse->onFinished.Set([owner] {
        if (DungeonRankBanner* target = owner.Get()) {
            target->RankingTweenFinished();
        }
    });
    banner->AppearTween = slide;
    banner->RankingTween = body.pulse;
    banner->BGPanel = body.panel;
    banner->Rank = body.rank;
    return banner;
}

}  // namespace screens
