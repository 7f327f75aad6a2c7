/*
 * Runs a UnitHPBar on a live engine, hung under a hero view, and reads the outcome back from the
 * scene objects that the bar scales, relabels and switches on or off. The fixture's constructor
 * does the first Setup, so each test starts with an attached bar whose number is shown. Except in
 * the last test no frame passes between a call and its check, so the setters must take effect at
 * once.
 */
#include <gtest/gtest.h>

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/unit_hp_bar.h"
#include "tests/battleview/units/unit_view_fixture.h"

namespace battleview {
namespace {

class UnitHPBarTest : public testing::UnitViewFixture {
protected:
    UnitHPBarTest() : bar(UnitHPBar::Get()), parts(bar->Parts()) {
        view = HeroUnitView::Make(game::HeroSkin{"heros_01", "c_0", 0});
        bar->Setup(view.get(), {0.0f, -16.0f, 0.0f}, true, true);
    }

    float Fill() const { return parts->Progress->transform()->LocalScale().x; }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->ActiveSelf(); }
    bool Shown(const engine::Label& label) const { return label.gameObject()->ActiveSelf(); }

    std::shared_ptr<UnitHPBar> bar;
    // Borrowed from the bar and declared after it: members initialise in declaration order, and
    // this one is read from bar->Parts().
    const UnitHPBarParts* parts;
    std::shared_ptr<HeroUnitView> view;
};

TEST_F(UnitHPBarTest, SetupPlacesTheBarUnderTheViewInItsColour) {
    EXPECT_EQ(bar->GetSceneObject()->transform()->Parent(), view->GetTransform());
    EXPECT_EQ(bar->GetSceneObject()->transform()->LocalPosition(), (engine::Vector3{0.0f, -16.0f, 0.0f}));
    EXPECT_EQ(parts->Progress->SpriteName(), "ui_hp_red");
    EXPECT_TRUE(Shown(*parts->ProgressLabel));
    // A second Setup on an attached bar must undo the first, so both the sprite and the number's
    // visibility are checked again.
    bar->Setup(view.get(), {}, false, false);
    EXPECT_EQ(parts->Progress->SpriteName(), "ui_hp_blue");
    EXPECT_FALSE(Shown(*parts->ProgressLabel));
}

TEST_F(UnitHPBarTest, TheFillIsTheClampedFractionAndTheNumberTheHealthLeft) {
    struct Case {
        int64_t max, current;
        float fill;
        const char* text;
    };
    // Only the fill is clamped: 1234567 of 1000 fills to 1 but still prints in full. A maximum of
    // 0 gives an empty bar, not a division by zero.
    for (const Case& c : {Case{1000, 250, 0.25f, "250"}, Case{1000, 1234567, 1.0f, "1,234,567"},
                          Case{1000, -5, 0.0f, "-5"}, Case{0, 10, 0.0f, "10"}}) {
        bar->SetProgress(c.max, c.current);
        EXPECT_FLOAT_EQ(Fill(), c.fill) << c.max << "/" << c.current;
        EXPECT_EQ(parts->ProgressLabel->Text(), c.text);
    }
}

TEST_F(UnitHPBarTest, AHealthUpdateHidesTheShieldBar) {
    bar->SetShieldProgress(0.5f);
    EXPECT_TRUE(Shown(parts->Shield));
    EXPECT_FLOAT_EQ(parts->Shield->transform()->LocalScale().x, 0.5f);
    bar->SetProgress(1000, 900);
    EXPECT_FALSE(Shown(parts->Shield));
}

TEST_F(UnitHPBarTest, TheInvincibilityIconShowsRightOfTheFrameAndItsCountFromTheNextCall) {
    parts->Frame->SetWidth(101);
    bar->SetInvincible(true, 3);
    EXPECT_TRUE(Shown(parts->InvincibleShield));
    EXPECT_FLOAT_EQ(parts->InvincibleShield->transform()->LocalPosition().x, 68.0f);
    EXPECT_FALSE(Shown(*parts->InvincibleCount));
    // The same arguments again: the first call brought up the icon alone, this one adds the count.
    bar->SetInvincible(true, 3);
    EXPECT_TRUE(Shown(*parts->InvincibleCount));
    EXPECT_EQ(parts->InvincibleCount->Text(), "3");
    bar->SetInvincible(true, 0);
    EXPECT_FALSE(Shown(*parts->InvincibleCount));
    EXPECT_TRUE(Shown(parts->InvincibleShield));
    bar->SetInvincible(false, 0);
    EXPECT_FALSE(Shown(parts->InvincibleShield));
}

TEST_F(UnitHPBarTest, TheStoreUpgradeBadgeShowsForALevelAboveZero) {
    bar->SetStoreUpgrade(0);
    EXPECT_FALSE(Shown(parts->StoreUpg));
    EXPECT_EQ(parts->StoreUpgLevel->Text(), "0");
    bar->SetStoreUpgrade(7);
    EXPECT_TRUE(Shown(parts->StoreUpg));
    EXPECT_EQ(parts->StoreUpgLevel->Text(), "7");
}

TEST_F(UnitHPBarTest, ABarGoneWithItsViewIgnoresLaterCalls) {
    view->Return();
    // The scene object is gone only after a frame, while the test's shared pointer keeps the bar
    // itself alive for the calls below.
    Frames(1);
    EXPECT_EQ(bar->GetSceneObject(), nullptr);
    bar->SetProgress(10, 5);
    bar->SetInvincible(true, 1);
    bar->Return();
}

}  // namespace
}  // namespace battleview
