/*
 * Follows skeletons through the stores that figures borrow them from: Make takes one out and
 * dresses it for the new view, and Return parks it under the director. The tests compare
 * SkeletonView pointers, since the same address coming back shows reuse where an equal look would
 * not. Heroes, monsters, zombies and dragons differ in how they park, wait and die, and the later
 * tests pin those differences down. The fixture's director must exist for parking; one test
 * removes it on purpose.
 */
#include <gtest/gtest.h>

#include <set>

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/monster_unit_view.h"
#include "battleview/units/raid_unit_view.h"
#include "battleview/units/zombie_unit_view.h"
#include "game/units/monster_data_row.h"
#include "tests/battleview/units/unit_view_fixture.h"
#include "ui/render/unit_render_texture.h"

namespace battleview {
namespace {

using testing::MeasuredSkeleton;

class SkeletonPoolTest : public testing::UnitViewFixture {};

TEST_F(SkeletonPoolTest, FiguresOfOneTemplateGetBackTheSkeletonsTheirPredecessorsReturned) {
    const game::HeroSkin tierC{"heros_01", "c_0", 0};
    const game::HeroSkin tierS{"heros_01", "s_1", 1};
    auto first = HeroUnitView::Make(tierC);
    // Made while the first is still out, so the store has to supply a second skeleton.
    auto second = HeroUnitView::Make(tierS);
    ASSERT_TRUE(first && second);
    // A set, because the test does not fix which of the two returned skeletons is handed out
    // first.
    const std::set<SkeletonView*> made{first->SkeletonView(), second->SkeletonView()};
    first->Return();
    second->Return();

    // Parked, still active, far outside every screen under the director.
    for (SkeletonView* skeleton : made) {
        EXPECT_EQ(skeleton->Transform()->Parent(), director->transform());
        EXPECT_EQ(skeleton->Transform()->LocalPosition(), (engine::Vector3{-10000.0f, -100000.0f, 0.0f}));
        EXPECT_TRUE(skeleton->gameObject()->ActiveSelf());
    }
    // Asked for in the other order and in other skins than the skeletons last wore: the store goes
    // by template, not by tier or look.
    auto third = HeroUnitView::Make(tierS);
    auto fourth = HeroUnitView::Make(tierC);
    EXPECT_EQ((std::set<SkeletonView*>{third->SkeletonView(), fourth->SkeletonView()}), made);
    // Leaving the store also moves the skeleton from the director to its new view.
    EXPECT_EQ(third->SkeletonView()->Transform()->Parent(), third->GetTransform());
    // Another template has a store of its own.
    auto other = HeroUnitView::Make(game::HeroSkin{"heros_02", "c_0", 0});
    EXPECT_EQ(made.count(other->SkeletonView()), 0u);
}

TEST_F(SkeletonPoolTest, APopupsRenderGridGivesAFigureBackToItsPool) {
    auto* grid = ui::UnitRenderTexture::Create(engine::GameObject::Create("Popups"));
    grid->StartJob();
    auto view = HeroUnitView::Make(game::HeroSkin{"heros_05", "a_0", 0});
    // Kept now, because the view gives its skeleton up when the job ends.
    SkeletonView* skeleton = view->SkeletonView();
    grid->Set(view.get(), 0, engine::Vector3::Zero());
    EXPECT_EQ(view->GetTransform()->Parent(), grid->transform());
    // Ending the job returns the figures set in the grid; the test never calls Return itself. The
    // frame after it lets the view's scene object go.
    grid->EndJob();
    Frames(1);
    EXPECT_EQ(view->GetSceneObject(), nullptr);
    EXPECT_EQ(skeleton->Transform()->Parent(), director->transform());
    // Another skin of the same template gets the very skeleton that the grid gave back.
    EXPECT_EQ(HeroUnitView::Make(game::HeroSkin{"heros_05", "b_0", 0})->SkeletonView(), skeleton);
}

TEST_F(SkeletonPoolTest, AReturnedDragonWaitsInactiveAndComesBackInTheNewViewsSkin) {
    auto red = RaidUnitView::Make(game::RaidType::RedDragon);
    ASSERT_TRUE(red);
    SkeletonView* skeleton = red->SkeletonView();
    red->Return();
    // Unlike a hero's skeleton, which stays active while parked, a dragon's is switched off. Make
    // must therefore switch it on again, as checked below.
    EXPECT_FALSE(skeleton->gameObject()->ActiveSelf());
    EXPECT_EQ(skeleton->Transform()->Parent(), director->transform());

    auto green = RaidUnitView::Make(game::RaidType::GreenDragon);
    EXPECT_EQ(green->SkeletonView(), skeleton);
    EXPECT_TRUE(skeleton->gameObject()->ActiveSelf());
    // The skeleton last wore the red dragon's skin, so this one shows that Make dresses it anew.
    EXPECT_EQ(skeleton->Skeleton()->GetSkeleton().CurrentSkin()->name, "dragon_3");
    // No dragon belongs to this value, and Make answers with null instead of a view without a
    // figure.
    EXPECT_EQ(RaidUnitView::Make(static_cast<game::RaidType>(4)), nullptr);
}

TEST_F(SkeletonPoolTest, AViewReturnedWithoutADirectorGoesWithItsSkeleton) {
    auto view = MonsterUnitView::Make(game::MonsterSkin("monster_01", "default"));
    // A Ref reads as false once its object is destroyed, so it can be tested after the skeleton
    // has gone, which a plain pointer could not.
    engine::Ref<SkeletonView> skeleton = view->SkeletonView();
    // Destruction is carried out with the next frame, so one passes before Return looks for a
    // director, and another before the skeleton is checked.
    engine::Destroy(director->gameObject());
    Frames(1);
    view->Return();
    Frames(1);
    EXPECT_FALSE(skeleton);
}

TEST_F(SkeletonPoolTest, TurningRightTurnsOnlyTheSkeleton) {
    auto view = HeroUnitView::Make(game::HeroSkin{"heros_03", "c_0", 0});
    view->SetDirection(game::UnitDirection::Right);
    // Half a turn about the vertical axis mirrors the figure. The view's own transform stays
    // unturned, so whatever else hangs from it keeps its direction.
    EXPECT_EQ(view->SkeletonView()->Transform()->LocalEulerAngles(), (engine::Vector3{0.0f, 180.0f, 0.0f}));
    EXPECT_EQ(view->GetTransform()->LocalEulerAngles(), engine::Vector3::Zero());
    view->SetDirection(game::UnitDirection::Left);
    EXPECT_EQ(view->SkeletonView()->Transform()->LocalEulerAngles(), engine::Vector3::Zero());
}

TEST_F(SkeletonPoolTest, AHiddenPetComesBackAsItWasAndShowingASlotNeverHiddenChangesNothing) {
    RegisterMeasured("Prefab/Heros/measured", MeasuredSkeleton("attack1", 1.0f, {0.5f}));
    auto view = HeroUnitView::Make(game::HeroSkin{"measured", "default", 0});
    engine::Skeleton& skeleton = view->SkeletonView()->Skeleton()->GetSkeleton();
    const engine::RegionAttachment* pet = skeleton.GetAttachment(0, "pet");
    ASSERT_NE(pet, nullptr);
    // A figure of a bare look shows no pet.
    EXPECT_EQ(skeleton.FindSlot("pet")->attachment, nullptr);
    // The slot is already empty at this point, yet the show after it must bring the pet back.
    // Hiding an empty slot must therefore not replace the remembered attachment with nothing.
    view->PetVisible(false);
    view->PetVisible(true);
    EXPECT_EQ(skeleton.FindSlot("pet")->attachment, pet);
    EXPECT_NE(skeleton.FindSlot("pet2")->attachment, nullptr);

    // Emptied directly and not through SetSlotVisible, so there is no hidden attachment to restore
    // and showing the slot leaves it empty.
    skeleton.FindSlot("pet")->attachment = nullptr;
    view->SkeletonView()->SetSlotVisible("pet", true);
    EXPECT_EQ(skeleton.FindSlot("pet")->attachment, nullptr);
}

TEST_F(SkeletonPoolTest, AWaitingZombieBreathesAndStandsAtItsHeightToAttackOrWalk) {
    game::MonsterDataRow row(1, 10, 10, 100, 1000, game::MonsterSkin("zombie_01", "default"), 1, 2);
    auto zombie = ZombieUnitView::Make(row);
    zombie->SetLocalScale({2.0f, 2.0f, 1.0f});
    zombie->WaitingMotion();
    Frames(34);
    // The breath lowers the height to 0.898 of its own scale, here 2 x 0.898 = 1.796. One frame
    // later it rises again, so the 34th frame is about the lowest point.
    EXPECT_NEAR(zombie->LocalScale().y, 2.0f * 0.898f, 1e-4f);
    Frames(1);
    EXPECT_GT(zombie->LocalScale().y, 2.0f * 0.898f + 1e-4f);
    EXPECT_TRUE(zombie->AttackMotion(game::BattleStage::WarTower, 0.0f, nullptr, nullptr, nullptr, false, 0));
    // The attack starts from the full scale set above. Without that reset the zombie would fight
    // at whatever height its breath had reached.
    EXPECT_EQ(zombie->LocalScale(), (engine::Vector3{2.0f, 2.0f, 1.0f}));

    struct Case {
        const char* prefab;
        const char* walk;
    };
    for (const Case& c : {Case{"BigZombie", "walking"}, Case{"zombie_02", "running"}}) {
        game::MonsterDataRow walker(2, 10, 10, 100, 1000, game::MonsterSkin(c.prefab, "default"), 1, 2);
        auto view = ZombieUnitView::Make(walker);
        view->MovingMotion();
        // The walking animation's name depends on the prefab, so a single name for every zombie
        // would fail one of the two cases.
        EXPECT_EQ(view->SkeletonView()->Skeleton()->State().GetCurrent(0)->GetAnimation().name, c.walk)
            << c.prefab;
    }
}

TEST_F(SkeletonPoolTest, ADragonRestartsItsIdleAtEveryWaitAndNeverCallsBackFromDeath) {
    auto dragon = RaidUnitView::Make(game::RaidType::PurpleDragon);
    dragon->WaitingMotion();
    Frames(10);
    engine::TrackEntry* first = dragon->SkeletonView()->Skeleton()->State().GetCurrent(0);
    dragon->WaitingMotion();
    // The animation is the same both times, so only a new track entry shows that the idle began
    // again.
    EXPECT_NE(dragon->SkeletonView()->Skeleton()->State().GetCurrent(0), first);
    bool called = false;
    dragon->DeadMotion([&] { called = true; });
    Frames(200);
    // A monster's death fades it out and then calls back; a dragon's does neither, so code that
    // waits for this callback would wait forever.
    EXPECT_FALSE(called);
    EXPECT_FLOAT_EQ(dragon->SkeletonView()->Alpha(), 1.0f);
}

}  // namespace
}  // namespace battleview
