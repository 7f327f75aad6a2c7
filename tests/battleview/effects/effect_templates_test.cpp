// The effect templates, the effect manager and the pools they feed.
#include <gtest/gtest.h>

#include <string>

#include "battleview/effects/damage_numbers.h"
#include "battleview/effects/drop_coin_animation.h"
#include "battleview/effects/earn_labels.h"
#include "battleview/effects/effect_manager.h"
#include "battleview/effects/effect_templates.h"
#include "battleview/effects/pet_effect.h"
#include "battleview/effects/phase_banners.h"
#include "battleview/effects/reward_throw.h"
#include "battleview/effects/skill_notifier.h"
#include "battleview/effects/sprite_missile_view.h"
#include "engine/scene/templates.h"
#include "engine/ui/particle_system.h"
#include "game/skills/hero_skill_model.h"
#include "tests/battleview/effects/effects_fixture.h"

namespace battleview {
namespace {

using EffectTemplatesTest = testing::EffectsFixture;

// Loads each effect template once, then drives the effects through a live engine to check how they
// are placed, timed, returned and reused. Templates reach the tests through Instantiate, through
// EffectManager::Make, or through the static Show of a view, and Steps or DoUpdateParallel then
// moves time on. Pooled views keep static idle and active counts, and the tests compare them with
// absolute numbers, so each test relies on pools that start empty. Objects that get destroyed are
// watched through engine::Ref, while a pooled one may still be read by its raw pointer after its
// return.
TEST_F(EffectTemplatesTest, EveryTemplateInstantiatesWithWhatItsUsersNeed) {
    const auto& paths = EffectTemplatePaths();
    // 30 effect types, the 13 impacts of the hero table, the 4 dragons' attacks and the 14 pooled
    // views.
    ASSERT_EQ(paths.size(), 30u + 13u + 4u + 14u);
    for (const std::string& path : paths) {
        engine::GameObject* copy = engine::Templates::Instantiate(path);
        ASSERT_NE(copy, nullptr) << path;
        // Pooled views are told apart by path alone: the shared prefix, or one of two templates
        // kept elsewhere. A pooled view outside these would fall to the last branch and be asked
        // for a particle system on its root.
        const bool pooledView = path.starts_with("Prefab/Stuffs/") || path == SkillNotifier::TemplatePath ||
                                path == SpriteMissileView::TemplatePath;
        if (pooledView) {
            EXPECT_NE(copy->GetComponent<engine::Pooled>(), nullptr) << path;
        } else if (path == EffectPath(EffectType::PetEffect)) {
            EXPECT_NE(copy->GetComponent<PetEffect>(), nullptr);
        } else if (path == EffectPath(EffectType::GemThrow)) {
            EXPECT_NE(copy->GetComponent<GemThrow>(), nullptr);
        } else if (path == EffectPath(EffectType::VariousThrow)) {
            EXPECT_NE(copy->GetComponent<VariousThrow>(), nullptr);
        } else {
            // Effects that remove themselves carry their particle system on the root.
            auto* particles = copy->GetComponent<engine::ParticleSystem>();
            // Stops the test instead of going on, because the next line dereferences the pointer.
            ASSERT_NE(particles, nullptr) << path;
            EXPECT_GT(particles->Duration(), 0.0f) << path;
        }
    }
    // The path differs from the enumerator's name by a letter, so it has to come from a table and
    // cannot be built from the name.
    EXPECT_EQ(EffectPath(EffectType::Emergency), "Prefab/Effect/Emercency");
    EXPECT_EQ(EffectPath(static_cast<EffectType>(30)), "");
}

TEST_F(EffectTemplatesTest, MadeEffectsKeepTheirOwnDepthAndScaleAndLeaveAfterTheirDuration) {
    engine::GameObject* scaled = engine::GameObject::Create("Scaled", panel);
    // The doubled parent shows that Make leaves the local scale at 1; in the world the effect
    // still grows with its parent.
    scaled->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    engine::GameObject* hit = EffectManager::Make(EffectType::MonsterHit, {10.0f, 20.0f, 500.0f},
                                                  scaled->transform(), std::string("Effects"));
    ASSERT_NE(hit, nullptr);
    // x and y come from the argument, but the 500 passed as z is dropped and the local depth is 0.
    EXPECT_EQ(hit->transform()->LocalPosition(), engine::Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(hit->transform()->LocalScale(), engine::Vector3::One());
    auto* particles = hit->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(particles->SortingLayerName(), "Effects");
    EXPECT_TRUE(particles->IsPlaying());
    // The Ref turns false once the object is destroyed, which the raw pointer could not tell. The
    // pointer to the particles must likewise not be used after the steps below.
    const engine::Ref<engine::GameObject> made(hit);
    // A looping aura is its maker's to destroy.
    const engine::Ref<engine::GameObject> aura(EffectManager::Make(EffectType::TowerEnemyAura, {}, panel));
    ASSERT_TRUE(aura);

    // Nothing passes while the game's time stands still.
    engine::Time::SetTimeScale(0.0f);
    Steps(30);
    EXPECT_TRUE(made);
    engine::Time::SetTimeScale(1.0f);
    // The cast truncates: for 0.5 s the quotient falls just under 15 and gives 14, so the 2 extra
    // frames cover that loss and the removal itself.
    const int frames = static_cast<int>(particles->Duration() / testing::kJobFrame) + 2;
    Steps(frames);
    EXPECT_FALSE(made);
    EXPECT_TRUE(aura);
}

TEST_F(EffectTemplatesTest, APooledInstanceComesBackAsItWasAndIsPooledOnce) {
    TowerDamageEffect* first =
        TowerDamageEffect::Show(1234567, false, false, panel, panel, game::PetAttackType::None);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Damage->Text(), "1,234,567");
    first->ReturnEarly();
    // A second return must change nothing. If it put the instance in the pool twice, two later
    // Shows would share one object.
    first->ReturnEarly();
    EXPECT_EQ(TowerDamageEffect::IdleCount(), 1u);
    EXPECT_TRUE(TowerDamageEffect::ActiveEffects().empty());
    // The job does not return it again either.
    for (int frame = 0; frame < 20; ++frame) {
        TowerDamageEffect::DoUpdateParallel(testing::kJobFrame);
    }
    EXPECT_EQ(TowerDamageEffect::IdleCount(), 1u);
    EXPECT_EQ(first->gameObject()->ActiveSelf(), false);
    // While idle, the instance is switched off and hangs under the director, away from the panel
    // it was shown on, so it does not go down with that panel.
    EXPECT_EQ(first->transform()->Parent(), director->transform());

    TowerDamageEffect* again =
        TowerDamageEffect::Show(999, false, false, panel, panel, game::PetAttackType::None);
    // The pool held one instance and the Show before took it, so this call has to make a new one.
    TowerDamageEffect* other =
        TowerDamageEffect::Show(5, false, false, panel, panel, game::PetAttackType::None);
    EXPECT_EQ(again, first);
    EXPECT_NE(other, first);
    EXPECT_EQ(again->Damage->Text(), "999");
    EXPECT_EQ(TowerDamageEffect::ActiveEffects().size(), 2u);

    // A battle view's clean-up returns what is left under its panel, and the job leaves them be.
    TowerDamageEffect::ReturnAllUnder(panel);
    TowerDamageEffect::DoUpdateParallel(testing::kJobFrame);
    EXPECT_EQ(TowerDamageEffect::IdleCount(), 2u);
}

TEST_F(EffectTemplatesTest, APetEffectFinishedEarlyGoesBackOnceAndIsReusedFirst) {
    engine::GameObject* hero = engine::GameObject::Create("Hero", panel);
    hero->transform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
    PetEffect* effect =
        PetEffect::Show(*hero->transform(), {0.0f, 50.0f, 0.0f}, panel, game::PetAttackType::TripleAttack);
    ASSERT_NE(effect, nullptr);
    // The hero's position plus the offset: (100, 0) + (0, 50) = (100, 50).
    EXPECT_EQ(effect->transform()->LocalPosition(), engine::Vector3(100.0f, 50.0f, 0.0f));
    EXPECT_FALSE(effect->Double->ActiveSelf());
    EXPECT_TRUE(effect->Triple->ActiveSelf());
    // The battle view's clean-up finishes it, then its tween still ends.
    effect->TweenFinished();
    Steps(30);
    EXPECT_EQ(PetEffect::IdleCount(), 1u);

    // The reused instance was last shown with Triple on, so Show has to set both parts anew even
    // when the attack type asks for neither.
    PetEffect* none = PetEffect::Show(*hero->transform(), {}, panel, game::PetAttackType::None);
    EXPECT_EQ(none, effect);
    EXPECT_FALSE(none->Double->ActiveSelf());
    EXPECT_FALSE(none->Triple->ActiveSelf());
    // Nobody finishes the effect by hand this time: its return within a second shows that the
    // tween starts again on reuse.
    Steps(30);
    EXPECT_EQ(PetEffect::IdleCount(), 1u);
}

TEST_F(EffectTemplatesTest, TheCoinShowerRunsWhileTapsComeAndStopsEmitting0Point2SAfterTheLast) {
    // The dungeon's shower: a scene object of its own, showing coins of the effects atlas.
    engine::GameObject* shower = engine::GameObject::Create("DropCoin", panel);
    auto* particles = shower->AddComponent<engine::ParticleSystem>();
    particles->sprite = "fx_coin";
    // One run lasts 0.5 s without looping, half the second of taps below, so the shower would run
    // dry unless Animate kept it going. Without playOnAwake nothing is emitted before the first
    // tap.
    particles->Settings() = {
        .duration = 0.5f, .loop = false, .rate = 30.0f, .burst = 5, .playOnAwake = false};
    auto* coins = shower->AddComponent<DropCoinAnimation>();
    coins->Particle = particles;

    // Taps every 0.1 s for a second: one shower, started once (one burst), never stopping.
    for (int tap = 0; tap < 10; ++tap) {
        coins->Animate();
        // 3 frames are 0.1 s, inside the 0.2 s after which the shower stops, so each tap comes in
        // time to extend it.
        Steps(3);
        EXPECT_TRUE(particles->emitter.IsEmitting()) << tap;
    }
    const size_t during = particles->emitter.Particles().size();
    // More than the 5 coins of the burst must be alive, so the steady rate has been adding to
    // them.
    EXPECT_GT(during, 5u);
    // With the 3 frames already run since the last tap this makes 9 frames, 0.3 s, which is past
    // the 0.2 s limit.
    Steps(6);
    EXPECT_FALSE(particles->emitter.IsEmitting());
    EXPECT_FALSE(particles->Loop());
    EXPECT_EQ(coins->dropCoinAnimationTime <= 0.0f, true);
}

TEST_F(EffectTemplatesTest, EarnLabelsShowPlusAndTheAmountAndRiseWhereTheirPartsSay) {
    struct Case {
        int64_t amount;
        float shift;
        const char* text;
    };
    // The shift to the left grows with the digits so that longer texts stay in place: 99 starts at
    // x = 200 - 35 = 165, 1000 at 200 - 55 = 145. In y the label goes from 10 + 50 to 10 + 120.
    // Unlike damage numbers, the amount has no thousands separators.
    for (const Case& c : {Case{99, 35.0f, "+99"}, Case{100, 45.0f, "+100"}, Case{1000, 55.0f, "+1000"}}) {
        TowerGoldEarnEffect* label = TowerGoldEarnEffect::Show(panel, {200.0f, 10.0f, 0.0f}, c.amount);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Amount->Text(), c.text);
        EXPECT_EQ(label->Pos->from, engine::Vector3(200.0f - c.shift, 60.0f, 0.0f));
        EXPECT_EQ(label->Pos->to, engine::Vector3(200.0f - c.shift, 130.0f, 0.0f));
    }
    TowerKeyDropEffect* key = TowerKeyDropEffect::Show(panel, 2);
    EXPECT_EQ(key->Amount->Text(), "+2");
    EXPECT_EQ(key->Pos->from, engine::Vector3(0.0f, 240.0f, 0.0f));
    EXPECT_EQ(key->Pos->to, engine::Vector3(0.0f, 340.0f, 0.0f));
    // At the tween's end every label is back in its pool.
    Steps(40);
    // The three gold labels were shown with no frame between them, so none could be reused and
    // three instances come back.
    EXPECT_EQ(TowerGoldEarnEffect::IdleCount(), 3u);
    EXPECT_EQ(TowerKeyDropEffect::IdleCount(), 1u);
}

TEST_F(EffectTemplatesTest, APhaseBannerReplacesTheOneOnScreenAndTheKindsStayApart) {
    // The raid banner's Show takes no panel and uses this static one, so it has to be set first.
    RaidPhaseEffect::EffectPanel() = panel;
    TowerPhaseEffect* first = TowerPhaseEffect::Show("Phase 1", panel);
    RaidPhaseEffect* raid = RaidPhaseEffect::Show(3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->Phase->Text(), "Phase 3");
    const engine::Ref<TowerPhaseEffect> firstRef(first);
    TowerPhaseEffect* second = TowerPhaseEffect::Show("Phase 2", panel);
    // The replaced banner is gone after one frame, destroyed and not pooled, which is also why the
    // idle count at the end is 0.
    Steps(1);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(TowerPhaseEffect::Current(), second);
    EXPECT_EQ(RaidPhaseEffect::Current(), raid);
    Steps(90);
    EXPECT_EQ(TowerPhaseEffect::Current(), nullptr);
    EXPECT_EQ(TowerPhaseEffect::IdleCount(), 0u);
}

TEST_F(EffectTemplatesTest, ASkillNoticeRidesWithItsHeroAndLeavesWhenTheHeroIsGone) {
    engine::GameObject* hero = engine::GameObject::Create("Hero", panel);
    hero->transform()->SetLocalPosition({-50.0f, 0.0f, 0.0f});
    SkillNotifier* notice = SkillNotifier::Show(3, 2, *hero->transform(), {0.0f, 50.0f, 0.0f}, panel);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->IconImage->SpriteName(), game::HeroSkillModel::SkillIconSprite(3));
    Steps(5);
    hero->transform()->SetLocalPosition({80.0f, 0.0f, 0.0f});
    Steps(1);
    const engine::Vector3 at = notice->transform()->LocalPosition();
    // One frame after the hero's jump from -50 to 80 the notice is at its x exactly, so it follows
    // without easing. Its y moves by an animation of its own, hence the loose bounds around the
    // offset of 50.
    EXPECT_FLOAT_EQ(at.x, 80.0f);
    EXPECT_GT(at.y, 30.0f);
    EXPECT_LT(at.y, 150.0f);
    engine::Destroy(hero);
    Steps(2);
    // The notice outlives the hero and finds its own way back to the pool within two frames.
    EXPECT_EQ(SkillNotifier::IdleCount(), 1u);
}

}  // namespace
}  // namespace battleview
