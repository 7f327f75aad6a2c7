/*
 * Exercises the pooled render grids: views are placed in numbered cells, widgets are pointed at a
 * cell's part of the shared texture, and jobs decide when views go back to their pool. Set fills a
 * cell and gives back the different view it displaces; EndJob gives back what its job still holds.
 * PushState shifts later indices so that a popup above gets cells of its own, while StartJob with
 * an owner lets two jobs use the same indices. The counting view makes a missing or a doubled
 * give-back show up as a wrong number.
 */
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "ui/render/deco_render_textures.h"
#include "ui/render/unit_render_texture.h"

namespace {

using engine::GameObject;
using ui::UnitRenderTexture;

// A pooled view that counts how often it was given back.
class CountedView : public engine::Behaviour, public ui::IReturnable {
public:
    // A count rather than a flag, so a second give-back of one view reads as 2 instead of passing
    // unnoticed.
    int returns = 0;
    // Nothing is destroyed or switched off here, so a test can still read the view, or place it
    // again, after it was given back.
    void Return() override { ++returns; }
    engine::Transform* GetTransform() override { return transform(); }
    GameObject* GetSceneObject() override { return gameObject(); }
};

// The view starts with no parent named; Set is what hangs it under the grid.
CountedView* MakeView(const std::string& name) {
    return GameObject::Create(name)->AddComponent<CountedView>();
}

class RenderGrids : public ::testing::Test {
protected:
    // Members are built in declaration order, so the runtime exists before the scene root and the
    // grid are created, and outlives no object a test makes through it.
    engine::Runtime runtime;
    GameObject* root = GameObject::Create("Scene");
    UnitRenderTexture* units = UnitRenderTexture::Create(root);
};

TEST_F(RenderGrids, StartSwitchedOffWithTheirTextureSizedByTheAreaGuide) {
    EXPECT_EQ(UnitRenderTexture::Instance(), units);
    EXPECT_FALSE(units->gameObject()->ActiveSelf());
    EXPECT_EQ(units->TargetTexture->width, UnitRenderTexture::kWidth);
    EXPECT_EQ(units->TargetTexture->height, UnitRenderTexture::kHeight);
    units->StartJob();
    EXPECT_TRUE(units->gameObject()->ActiveSelf());
    units->EndJob();
    EXPECT_FALSE(units->gameObject()->ActiveSelf());
}

TEST_F(RenderGrids, PlaceViewsAndShowTheirRowsFromTheBottomLeftOrigin) {
    auto* sky = ui::SkyDecoRenderTexture::Create(root);
    const float W = static_cast<float>(units->Width);
    const float H = static_cast<float>(units->Height);
    const float SH = static_cast<float>(sky->Height);
    struct Case {
        ui::RenderGrid* grid;
        bool pushed;
        int index;
        engine::Vector3 position;
        engine::RectF uv;
    };
    // For a unit cell, column = index % 7 and row = index / 7. The view's x is (column - 3) * W /
    // 7 and the texture's left edge is column / 7; the texture's bottom edge is 1 - (row + 1) / 4.
    // Cell 10 gives column 3 and row 1, so x = 0 and uv = (3/7, 0.5).
    const Case cases[] = {
        // Row 0, column 0: the left column's centre line, the row's bottom edge.
        {units,
         false,
         0,
         {-3 * W / 7, 2 * H / 4 - static_cast<float>(units->Height / 4), 0},
         {0, 0.75f, 1.0f / 7, 0.25f * 820 / H}},
        // Pushed by 10: cell 10 is row 1, the centre column.
        {units,
         true,
         0,
         {0, H / 4 - static_cast<float>(units->Height / 4), 0},
         {3.0f / 7, 0.5f, 1.0f / 7, 0.25f * 820 / H}},
        // Sky cell 10 is row 1, column 1; views hang from the row's top edge.
        {sky,
         false,
         10,
         {(1 - 4) * static_cast<float>(sky->Width) / 9, 0, 0},
         {1.0f / 9, 0.25f, 1.0f / 9, 0.25f * 820 / SH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Set again for each case, so the shift of the second case does not leak into the next
        // one.
        units->indexOffest = c.pushed ? UnitRenderTexture::kStateStep : 0;
        CountedView* view = MakeView("View");
        // The vector is an offset added to the cell's position, hence the + 5 on y below.
        c.grid->Set(view, c.index, {0, 5, 0});
        EXPECT_EQ(view->transform()->Parent(), c.grid->transform());
        engine::Vector3 p = view->transform()->LocalPosition();
        EXPECT_FLOAT_EQ(p.x, c.position.x);
        EXPECT_FLOAT_EQ(p.y, c.position.y + 5);
        auto* tex = GameObject::Create("Tex")->AddComponent<engine::TextureWidget>();
        // The widget overload takes the same index and the same shift as the view, so picture and
        // view meet in one cell.
        c.grid->Set(tex, c.index);
        EXPECT_FLOAT_EQ(tex->uvRect.x, c.uv.x);
        EXPECT_FLOAT_EQ(tex->uvRect.y, c.uv.y);
        EXPECT_FLOAT_EQ(tex->uvRect.w, c.uv.w);
        EXPECT_FLOAT_EQ(tex->uvRect.h, c.uv.h);
        EXPECT_EQ(tex->GetRenderTexture(), c.grid->TargetTexture.Get());
    }
    // Unit views stand at 0.85 of their size; decorations at the grid's scale.
    EXPECT_FLOAT_EQ(units->transform()->GetChild(1)->LocalScale().x, 0.85f);
    // Child 1 is the first placed view, which counts on the grid keeping one child of its own
    // ahead of it.
    EXPECT_FLOAT_EQ(sky->transform()->GetChild(1)->LocalScale().x, 1.0f);
}

TEST_F(RenderGrids, GiveBackAViewOnlyWhenAnotherTakesItsCellNeverTwice) {
    CountedView* first = MakeView("First");
    CountedView* second = MakeView("Second");
    // No StartJob comes first: Set and EndJob also work without an owner.
    units->Set(first, 3, {});
    units->Set(first, 3, {});  // the same view again stays
    EXPECT_EQ(first->returns, 0);
    units->Set(second, 3, {});
    EXPECT_EQ(first->returns, 1);
    EXPECT_EQ(second->returns, 0);

    units->Set(second, 4, {});  // moved: it leaves cell 3
    // Cell 3 is empty by now, so nothing is displaced. Had the move left second behind in cell 3,
    // its count would rise to 1 here.
    units->Set(first, 3, {});
    EXPECT_EQ(second->returns, 0);
    units->Set(MakeView("Below"), -1, {});  // a pop without a push: ignored
    // Seven columns by four rows make cells 0 to 27, so 28 is the first index past the end.
    units->Set(MakeView("Beyond"), 28, {});
    units->EndJob();
    // One return from being displaced in cell 3 and one from this EndJob.
    EXPECT_EQ(first->returns, 2);
    EXPECT_EQ(second->returns, 1);
    units->EndJob();  // nothing left to give back
    EXPECT_EQ(first->returns, 2);

    CountedView* going = MakeView("Going");
    units->Set(going, 6, {});
    // Destruction waits for the end of the frame, so the count can still be read below, yet the
    // grid must already treat the view as going.
    engine::Destroy(going->gameObject());  // its owner dropped it in this frame
    units->Set(MakeView("Next"), 6, {});
    EXPECT_EQ(going->returns, 0) << "a view going in this frame is never given back";
    EXPECT_FALSE(units->Holds(going));

    CountedView* gone = MakeView("Gone");
    units->Set(gone, 5, {});
    engine::Destroy(gone->gameObject());
    // The tick completes the destruction. From here the view's memory must not be read, so there
    // is no count to check: the test passes if EndJob gets by without using it.
    runtime.Tick(0.016f);
    units->EndJob();  // a view destroyed elsewhere is not touched
}

TEST_F(RenderGrids, EndingTheJobOfAPushedPopupKeepsTheViewsOfThePopupBelow) {
    std::vector<CountedView*> below, above;
    for (int i = 0; i < 10; ++i) {
        below.push_back(MakeView("Below"));
        units->Set(below.back(), i, {});
    }
    units->PushState();
    // With the shift of 10, indices 0 to 17 land in cells 10 to 27. Together with the ten views
    // below, that fills all 28 cells without an overlap.
    for (int i = 0; i < 18; ++i) {
        above.push_back(MakeView("Above"));
        units->Set(above.back(), i, {});
    }
    units->EndJob();
    for (CountedView* v : below) {
        EXPECT_EQ(v->returns, 0);
    }
    for (CountedView* v : above) {
        EXPECT_EQ(v->returns, 1);
    }
    // Takes the shift back to 0, which brings cells 0 to 9 within reach of the next EndJob.
    units->PopState();
    units->EndJob();
    for (CountedView* v : below) {
        EXPECT_EQ(v->returns, 1);
    }
}

TEST_F(RenderGrids, AJobOverAnotherGivesBackOnlyItsOwnViewsWhicheverEndsFirst) {
    // Both orders run on the same grid, so each pass has to end with no job and no held view
    // before the next begins.
    for (const bool upperEndsFirst : {true, false}) {
        SCOPED_TRACE(upperEndsFirst);
        // Owners are told apart by address, not by value: both are 0, yet they are two jobs.
        const int lowerOwner = 0;
        const int upperOwner = 0;
        std::vector<CountedView*> lower, upper;
        units->StartJob(&lowerOwner);
        for (int i = 0; i < 4; ++i) {
            lower.push_back(MakeView("Lower"));
            units->Set(lower.back(), i, {});
        }
        units->StartJob(&upperOwner);
        units->StartJob(&upperOwner);  // the same owner again: still one job
        for (int i = 0; i < 2; ++i) {
            upper.push_back(MakeView("Upper"));
            units->Set(upper.back(), i, {});
        }
        EXPECT_EQ(units->JobCount(), 2);
        // The upper job's cells hide the lower views there, without giving them back.
        EXPECT_FALSE(lower[0]->gameObject()->ActiveSelf());
        EXPECT_TRUE(lower[2]->gameObject()->ActiveSelf());
        EXPECT_EQ(lower[0]->returns, 0);

        // One job is left, so the grid has to stay switched on.
        units->EndJob(upperEndsFirst ? &upperOwner : &lowerOwner);
        EXPECT_TRUE(units->gameObject()->ActiveSelf());
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(upper[i]->returns, upperEndsFirst ? 1 : 0);
            EXPECT_EQ(units->Holds(upper[i]), !upperEndsFirst);
        }
        for (CountedView* v : lower) {
            EXPECT_EQ(v->returns, upperEndsFirst ? 0 : 1);
            EXPECT_EQ(units->Holds(v), upperEndsFirst);
            // Holds in both orders: lower views uncovered by the upper job's end are shown again,
            // and those given back while covered do not go back hidden.
            EXPECT_TRUE(v->gameObject()->ActiveSelf());
        }
        if (upperEndsFirst) {
            // The lower cells are its own again: a new view there gives the old one back.
            EXPECT_EQ(lower[0]->transform()->Parent(), units->transform());
            units->Set(MakeView("Next"), 0, {});
            EXPECT_EQ(lower[0]->returns, 1);
        }

        units->EndJob(upperEndsFirst ? &lowerOwner : &upperOwner);
        EXPECT_EQ(units->JobCount(), 0);
        EXPECT_FALSE(units->gameObject()->ActiveSelf());
        for (CountedView* v : upper) {
            EXPECT_EQ(v->returns, 1);
        }
        // Still 1 for lower[0] when the upper job ended first: it was displaced by the new view,
        // so ending the lower job must not return it again.
        for (CountedView* v : lower) {
            EXPECT_EQ(v->returns, 1);
        }
    }
}

}  // namespace
