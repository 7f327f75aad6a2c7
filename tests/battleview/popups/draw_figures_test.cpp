// The draw results and the piece exchange with real figures on pooled skeletons: the captain's
// books stand without the magic circle, pieces of a hero not opened stand black, each exchange row
// holds its own figure in the unit grid (black for heroes not opened), and the trade's result
// shows the hero received until its panel hides.

#include <gtest/gtest.h>

#include <set>

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/skeleton_view.h"
#include "battleview/units/unit_view_makers.h"
#include "game/battle/hero.h"
#include "game/core/zr_resource.h"
#include "game/skills/hero_skill_book.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/popup_manager.h"
#include "ui/render/unit_render_texture.h"
#include "ui/units/hero_skill_gotcha_result_popup.h"
#include "ui/units/shard_draw_result_popup.h"
#include "ui/units/shard_exchange_popup.h"

namespace {

using game::ZrResource;

// Both tests open a popup the way the game does, let time run with Seconds, then read the figures
// back from the popup's own objects. Opened and unopened heroes are told apart by Tint, and where
// a figure stands is told by comparing parents or by asking the unit grid whether it holds the
// figure.
class DrawFigures : public uitest::TownPopupFixture {
protected:
    // The red part of a figure's tint: 1 shown as it is, 0 black.
    static float Tint(const game::HeroUnitViewPort* view) {
        // The port gives no way to the skeleton, so the view is narrowed to the concrete type
        // first. A null view, another kind of view or one without a skeleton gives -1, which
        // matches neither 1 nor 0, so a missing figure can't pass for a black one.
        auto* figure = dynamic_cast<const battleview::HeroUnitView*>(view);
        battleview::SkeletonView* skeleton =
            figure != nullptr ? const_cast<battleview::HeroUnitView*>(figure)->SkeletonView() : nullptr;
        return skeleton != nullptr && skeleton->Skeleton() != nullptr ? skeleton->Skeleton()->Color().r
                                                                      : -1.0f;
    }

    // A member rather than a local, so it is there before the test body opens its first popup and
    // is destroyed before the base fixture.
    battleview::SkeletonUnitViewMakers makers;
};

TEST_F(DrawFigures, TheCaptainsBooksStandWithoutTheCircleAndPiecesOfAHeroNotOpenedStandBlack) {
    ui::HeroSkillGotchaResultPopup::Show(
        game::SkillBookGotchaType::Premium,
        game::HeroSkillBook(ZrResource::CaptainHeroType, ZrResource::CaptainHeroTier, 0, 0, 30));
    Seconds(0.4f);
    ui::HeroSkillGotchaResultPopup* books = ui::HeroSkillGotchaResultPopup::Instance();
    ASSERT_NE(books, nullptr);
    auto* captain = dynamic_cast<const battleview::HeroUnitView*>(books->View());
    ASSERT_NE(captain, nullptr);
    // Both a view that has no circle and one whose circle is switched off are accepted.
    EXPECT_TRUE(captain->MagicCircle() == nullptr || !captain->MagicCircle()->ActiveSelf());
    EXPECT_EQ(Tint(captain), 1.0f);
    // The drawn hero hangs under the popup's own guide, unlike the exchange rows below, whose
    // figures are held by the unit grid.
    EXPECT_EQ(captain->Parent(), books->PositionGuide->transform());
    books->ClosePopup();
    Seconds(0.5f);

    // The test does nothing to open or close this hero: it relies on the fixture's starting state
    // leaving type 5 unopened.
    const int32_t notOpened = 5;
    ui::PieceGotchaResultPopup::Show(game::PieceGotchaType::Normal,
                                     ZrResource(ZrResource::PieceType(notOpened, 2), 30));
    Seconds(0.4f);
    ui::PieceGotchaResultPopup* pieces = ui::PieceGotchaResultPopup::Instance();
    ASSERT_NE(pieces, nullptr);
    ASSERT_NE(pieces->View(), nullptr);
    EXPECT_EQ(Tint(pieces->View()), 0.0f) << "a hero not opened stands black";
    EXPECT_EQ(pieces->View()->Direction(), game::UnitDirection::Right);
}

TEST_F(DrawFigures, EachExchangeRowHoldsItsFigureAndTheResultShowsTheHeroReceived) {
    // Gold and ten pieces of hero 0 are put in hand before the popup is created, so its rows are
    // built with them and the trade at the end has something to spend.
    testing_support::SetHeld(game::ZrResourceTypes::Gold, 1'000'000);
    testing_support::SetHeld(ZrResource::PieceType(0, 0), 10);
    ui::PopupManager::CreatePopup(ui::ZrPopupType::HeroPieceExchangePopup, true, ui::PopupAddType::Overlap);
    Seconds(0.4f);
    ui::PieceExchangePopup* popup = ui::PieceExchangePopup::Instance();
    ASSERT_NE(popup, nullptr);
    ui::UnitRenderTexture* units = ui::UnitRenderTexture::Instance();
    ASSERT_NE(units, nullptr);
    std::set<const game::HeroUnitViewPort*> figures;
    ui::PieceExchangeCell* first = nullptr;
    popup->Grid->IterateAction<ui::PieceExchangeCell>([&](ui::PieceExchangeCell& cell) {
        // A cell with no row is passed over. The return, like a failing ASSERT in here, leaves
        // just the lambda: the iteration goes on with the next cell.
        if (cell.Row() == nullptr) {
            return;
        }
        const game::HeroUnitViewPort* view = cell.View();
        ASSERT_NE(view, nullptr);
        // The set is keyed by address, so two rows sharing one figure would count once and the
        // total would fall short of 13.
        figures.insert(view);
        EXPECT_TRUE(units->Holds(dynamic_cast<const ui::IReturnable*>(view)));
        EXPECT_EQ(Tint(view), cell.Row()->IsOpened() ? 1.0f : 0.0f) << cell.Row()->Hero()->Type();
        if (cell.Row()->Hero()->Type() == 0) {
            // Points at the grid's own cell, so it is used right after the walk, before time runs
            // again.
            first = &cell;
        }
    });
    EXPECT_EQ(figures.size(), 13u);
    ASSERT_NE(first, nullptr);

    // No time runs between the touch and the checks: the result must be up, with its view
    // prepared, by the time the call returns.
    first->OnTouchSame();
    game::Hero* received = popup->Result->ShownHero();
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(received->ViewIsPrepared());
    EXPECT_EQ(received->View()->Parent(), popup->Result->PositionGuide->transform());
    // Long enough for the result panel to hide. From here the raw pointer in received is not read
    // again, since its hero may be gone.
    Seconds(2.0f);
    EXPECT_EQ(popup->Result->ShownHero(), nullptr) << "gone with its panel";
}

}  // namespace
