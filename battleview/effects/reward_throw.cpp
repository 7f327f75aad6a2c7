/*
 * Carries a reward icon through two flights as a chain of callbacks. Start launches ThrowLater as
 * a routine, which waits, makes the copy and calls Fling. The end of ThrowTween leads to
 * ThrowFinished, which starts EarnTween, and the end of that leads to EarnFinished and the delayed
 * removal. The steps share the object's own position and TargetObject. GemThrow and VariousThrow
 * differ in the effect type and in the icon function they hand to Start.
 */
#include "battleview/effects/reward_throw.h"

#include "battleview/effects/effect_manager.h"
#include "battleview/effects/effect_templates.h"
#include "battleview/units/director_object.h"
#include "engine/core/random.h"
#include "engine/routines/waits.h"
#include "engine/scene/game_object.h"
#include "framework/singleton/director_base.h"
#include "game/core/resource_types.h"

namespace battleview {

namespace {

constexpr float kFlingSeconds = 0.45f;
constexpr float kFlightSeconds = 0.6f;
constexpr int kIconSize = 64;
constexpr int kIconDepth = 40;
constexpr int kGlowSize = 96;
// The resource types whose icons the first world's throw shows.
using Types = game::ZrResourceTypes;
constexpr auto kFameCoins = static_cast<int32_t>(Types::FameCoin);
constexpr auto kTowerKeys = static_cast<int32_t>(Types::TowerKey);
constexpr auto kRaidTickets = static_cast<int32_t>(Types::RaidTicket);
// The hero pieces, the captain's included.
constexpr auto kFirstHeroPiece = static_cast<int32_t>(Types::HeroPieceStart);
// The end value is one past the last piece, so 1 is taken off to let IconOf test a range with both
// ends included.
constexpr auto kLastHeroPiece = static_cast<int32_t>(Types::HeroPieceEnd) - 1;

// Both tweens sit on the same root and would move the same position, so they are built switched
// off; Fling and ThrowFinished each enable theirs once its ends are known.
engine::TweenPosition* Flight(engine::GameObject& root, float seconds, engine::Easing method) {
    auto* tween = root.AddComponent<engine::TweenPosition>();
    tween->duration = seconds;
    tween->method = method;
    tween->ignoreTimeScale = false;
    tween->SetEnabled(false);
    return tween;
}

// The director outlives the scene's changes; without one the effect manager waits instead.
engine::Behaviour* Waiter() {
    engine::GameObject* director = DirectorObject();
    auto* base = director != nullptr ? director->GetComponent<framework::DirectorBase>() : nullptr;
    return base != nullptr ? static_cast<engine::Behaviour*>(base) : EffectManager::Instance();
}

}  // namespace

void RewardThrow::Dress(engine::GameObject& root, RewardThrow& self) {
    auto* icon = engine::GameObject::Create("Icon", &root)->AddComponent<engine::Sprite>();
    icon->SetSprite(kIconAtlas, kTemplateIcon);
    icon->SetDimensions(kIconSize, kIconSize);
    icon->SetDepth(kIconDepth);
    self.Icon = icon;
    auto* glow = engine::GameObject::Create("Glow", &root);
    auto* ring = glow->AddComponent<engine::Sprite>();
    ring->SetSprite(kEffectsAtlas, "fx_ring");
    ring->SetDimensions(kGlowSize, kGlowSize);
    ring->SetDepth(kIconDepth - 1);
    glow->SetActive(false);
    self.Glow = glow;
    // Both callbacks go through this Ref, so a tween that ends after the throw is gone calls
    // nothing.
    engine::Ref<RewardThrow> owner(&self);
    self.ThrowTween = Flight(root, kFlingSeconds, engine::Easing::EaseOut);
    self.ThrowTween->onFinished.Set([owner] {
        if (RewardThrow* thrown = owner.Get()) {
            thrown->ThrowFinished();
        }
    });
    self.EarnTween = Flight(root, kFlightSeconds, engine::Easing::EaseIn);
    self.EarnTween->onFinished.Set([owner] {
        if (RewardThrow* thrown = owner.Get()) {
            thrown->EarnFinished();
        }
    });
}

void RewardThrow::Start(EffectType type, engine::Transform* parent, const engine::Vector3& pos,
                        engine::GameObject* dest, SetIcon setIcon) {
    // With neither a director nor an effect manager there is nothing to run the routine, and the
    // throw is dropped.
    if (engine::Behaviour* waiter = Waiter()) {
        waiter->StartRoutine(ThrowLater(type, parent, pos, dest, std::move(setIcon)));
    }
}

// The parent and the target come in as Refs and the position by value, because the routine goes on
// after its caller has returned and either object may go during the wait.
engine::Routine RewardThrow::ThrowLater(EffectType type, engine::Ref<engine::Transform> parent,
                                        engine::Vector3 pos, engine::Ref<engine::GameObject> dest,
                                        SetIcon setIcon) {
    co_await engine::WaitForSeconds{engine::Random::Range(0.0f, kMostWait)};
    engine::Transform* under = parent.Get();
    if (under == nullptr) {
        co_return;
    }
    engine::GameObject* copy = EffectManager::Make(type, {pos.x, pos.y, 0.0f}, under);
    // Looked up by the base type, so one routine serves each throw of the family.
    auto* thrown = copy != nullptr ? copy->GetComponent<RewardThrow>() : nullptr;
    if (thrown == nullptr) {
        co_return;
    }
    thrown->Fling(pos, dest.Get());
    // An empty function is allowed and leaves the icon as the template made it.
    if (setIcon && thrown->Icon) {
        setIcon(*thrown->Icon);
    }
}

void RewardThrow::Fling(const engine::Vector3& pos, engine::GameObject* dest) {
    // Each axis draws a whole number from -200 to 199. From (100, 50), draws of -200 and 199 give
    // the point (-100, 249).
    const engine::Vector3 to =
        pos + engine::Vector3{static_cast<float>(engine::Random::Range(-kFlingReach, kFlingReach)),
                              static_cast<float>(engine::Random::Range(-kFlingReach, kFlingReach)), 0.0f};
    if (engine::TweenPosition* fling = ThrowTween.Get()) {
        fling->from = pos;
        fling->to = to;
        transform()->SetLocalPosition(to);
        fling->SetEnabled(true);
        fling->ResetToBeginning();
        fling->PlayForward();
    }
    TargetObject = dest;
}

void RewardThrow::ThrowFinished() {
    engine::TweenPosition* home = EarnTween.Get();
    engine::GameObject* target = TargetObject.Get();
    if (home == nullptr || target == nullptr) {
        return;
    }
    // The flight starts from where the icon stands now. The tween works on local positions, so the
    // target's world position is turned into the parent's space: under an unscaled, unturned
    // parent at (100, 0), a target at (300, 50) becomes (200, 50). Without a parent the two spaces
    // are the same.
    home->from = transform()->LocalPosition();
    engine::Transform* parent = transform()->Parent();
    const engine::Vector3 aim = target->transform()->Position();
    home->to = parent != nullptr ? parent->InverseTransformPoint(aim) : aim;
    home->SetEnabled(true);
    home->ResetToBeginning();
    home->PlayForward();
}

void RewardThrow::EarnFinished() {
    if (Glow) {
        Glow->SetActive(true);
    }
    if (Icon) {
        Icon->SetEnabled(false);
    }
    if (EffectManager* manager = EffectManager::Instance()) {
        // The effect manager runs the wait, so it does not hang on the object that is to be
        // destroyed.
        manager->StartRoutine(DestroyLater(gameObject()));
    }
    // The burst is made beside the icon, under the same parent and at the same local position, so
    // it is not destroyed along with this object.
    EffectManager::Make(EffectType::WorldBattleRewardIncrease, transform()->LocalPosition(),
                        transform()->Parent());
}

engine::Routine RewardThrow::DestroyLater(engine::Ref<engine::GameObject> object) {
    co_await engine::WaitForSeconds{kGoneAfter};
    // Looked up again after the wait, since the object may have gone in the meantime, for example
    // with its parent.
    if (engine::GameObject* gone = object.Get()) {
        engine::Destroy(gone);
    }
}

std::optional<GemThrow::Look> GemThrow::IconOf(int32_t rscType) {
    switch (rscType) {
        case kFameCoins:
            return Look{"ui_main_icon_Fame", 0.0f};
        case kTowerKeys:
            return Look{"ui_tower_key", -35.0f};
        case kRaidTickets:
            return Look{"ui_worldraid_ticket", -125.0f};
        default:
            break;
    }
    // Hero pieces are a range of types and not single values, so they are tested after the switch.
    // They share one icon, unturned.
    if (rscType >= kFirstHeroPiece && rscType <= kLastHeroPiece) {
        return Look{"ui_shop_piece ", 0.0f};
    }
    return std::nullopt;
}

void GemThrow::Throw(int32_t rscType, engine::Transform* parent, const engine::Vector3& pos,
                     engine::GameObject* dest) {
    // The type is captured by value because the function runs after the random wait, when Throw
    // has already returned. A type without a look leaves the icon untouched.
    Start(EffectType::GemThrow, parent, pos, dest, [rscType](engine::Sprite& icon) {
        const std::optional<Look> look = IconOf(rscType);
        if (!look) {
            return;
        }
        icon.SetSprite(kIconAtlas, look->sprite);
        // Has to follow SetSprite, because the size is taken from the new picture and replaces the
        // template's 64 by 64.
        icon.MakePixelPerfect();
        icon.transform()->SetLocalEulerAngles({0.0f, 0.0f, look->turn});
    });
}

void VariousThrow::Throw(engine::Transform* parent, const engine::Vector3& pos, engine::GameObject* dest,
                         std::function<void(engine::Sprite&)> setIcon) {
    // setIcon is called only after the wait, so whatever it captures must still be valid then.
    Start(EffectType::VariousThrow, parent, pos, dest, std::move(setIcon));
}

}  // namespace battleview
