// A popup-sized list of 1,000 heroes, drawn headless by the software renderer: every row shows a
// live hero through the shared unit render grid, as the hero popups do.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <set>
#include <vector>

#include "battleview/units/hero_unit_view.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_camera.h"
#include "tests/battleview/units/unit_view_fixture.h"
#include "tests/support/golden_image.h"
#include "ui/list/reuse_grid.h"
#include "ui/render/unit_render_texture.h"

namespace {

using engine::GameObject;

// At 130 units a row the list is 130,000 units long, while the window shows 600, so about five
// rows are in sight at once and the rest depend on reuse.
constexpr int kRows = 1000;
constexpr int kRowHeight = 130;
// Indexed by tier, 0 to 4, and used as the first part of a skin's name, as in "c_0".
constexpr const char* kTiers[] = {"c", "b", "a", "s", "ss"};

struct HeroRowCellData : ui::ReuseCellData {
    int number = 0;
    game::HeroSkin skin;
};

// A row: its number and look, and the hero standing in the row's cell of the unit grid.
class HeroRowCell : public ui::ReuseCell<HeroRowCellData> {
public:
    engine::Label* caption = nullptr;
    engine::TextureWidget* picture = nullptr;
    // Keeps the hero alive while the row shows it, as the unit grid is handed a bare pointer.
    std::shared_ptr<battleview::HeroUnitView> view;

    using ui::ReuseCell<HeroRowCellData>::UpdateData;
    // Runs when the row is given other data and makes a new figure for it. The figure and the
    // row's picture are then set to the same CellIndex in the unit grid, and that shared number is
    // what makes the picture show this row's hero.
    void UpdateData() override {
        if (m_data == nullptr) {
            return;
        }
        caption->SetText(
            fmt::format("No. {}  {} {}", m_data->number, m_data->skin.Prefab, m_data->skin.Skin));
        auto next = battleview::HeroUnitView::Make(m_data->skin);
        // On failure this returns from UpdateData at once, leaving the row with the figure it had.
        ASSERT_NE(next, nullptr) << m_data->skin.Prefab;
        next->WaitingMotion();
        ui::UnitRenderTexture* grid = ui::UnitRenderTexture::Instance();
        grid->Set(next.get(), CellIndex, {0, 6, 0});  // the view it replaces goes back to its pool
        grid->Set(picture, CellIndex);
        // Comes after the grid has taken the new view. Assigning earlier could destroy the old
        // view while the grid still pointed at it.
        view = std::move(next);
    }
};

void RegisterRowTemplate() {
    // The lambda builds one row. The name must match the grid's m_ScrollViewTemplate, and it has
    // to be registered before the grid makes its first row.
    engine::Templates::Register("Test/HeroRowCell", [](GameObject& row) {
        auto* back = row.AddComponent<engine::Sprite>();
        back->SetPivot(engine::Pivot::TopLeft);
        back->SetColor(engine::Color::FromBytes(58, 46, 70));
        auto* cell = row.AddComponent<HeroRowCell>();
        auto* picture = GameObject::Create("Picture", &row)->AddComponent<engine::TextureWidget>();
        // The background's pivot is its top left corner, so the row runs downwards from 0 to -130
        // and its middle lies at -65.
        picture->transform()->SetLocalPosition({70, -kRowHeight / 2.0f, 0});
        picture->SetDimensions(101, kRowHeight - 4);
        picture->SetDepth(1);
        cell->picture = picture;
        auto* caption = GameObject::Create("Caption", &row)->AddComponent<engine::Label>();
        caption->transform()->SetLocalPosition({320, -kRowHeight / 2.0f, 0});
        caption->SetDimensions(330, 40);
        caption->SetFontSize(22);
        caption->SetDepth(2);
        cell->caption = caption;
        auto* line = GameObject::Create("Line", &row)->AddComponent<engine::Sprite>();
        line->SetPivot(engine::Pivot::TopLeft);
        // From -128, two units high, the line fills the last two units of the row and meets the
        // top of the next one.
        line->transform()->SetLocalPosition({0, -kRowHeight + 2.0f, 0});
        line->SetDimensions(560, 2);
        line->SetColor(engine::Color::FromBytes(120, 96, 140));
        line->SetDepth(1);
    });
}

// Builds a small scene by hand: a camera and panel at the root, the shared unit grid, and a popup
// with a clipped list. The objects belong to the engine's scene and the fixture keeps bare
// pointers to them, while the row data is its own.
class HeroListPicture : public ::testing::Test, public battleview::testing::LiveEngine {
protected:
    HeroListPicture() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        // The same size as the offscreen renderer in the test, so the layout and the stored
        // picture agree.
        engine::Screen::SetSize(640, 720);
        engine::UICamera::ResetTouches();
        RegisterRowTemplate();
        root = GameObject::Create("UIRoot");
        root->AddComponent<engine::UICamera>();
        root->AddComponent<engine::Panel>();
        // Created before the popup, because rows look it up through Instance() when they are
        // filled.
        units = ui::UnitRenderTexture::Create(root);
        BuildPopup();
    }

    void BuildPopup() {
        auto* window = GameObject::Create("HeroListPopup", root);
        auto* frame = window->AddComponent<engine::Sprite>();
        frame->SetDimensions(600, 690);
        frame->SetColor(engine::Color::FromBytes(30, 24, 40));
        auto* title = GameObject::Create("Title", window)->AddComponent<engine::Label>();
        title->transform()->SetLocalPosition({0, 310, 0});
        title->SetDimensions(560, 40);
        title->SetFontSize(28);
        title->SetText("[FFD75E]Heroes[-]");
        title->SetDepth(1);

        GameObject* viewObject = GameObject::Create("List", window);
        viewObject->transform()->SetLocalPosition({0, -25, 0});
        auto* panel = viewObject->AddComponent<engine::Panel>();
        panel->SetDepth(1);
        panel->clipping = engine::Clipping::SoftClip;
        // The window is 560 by 600 around the list's origin, which puts its top left corner at
        // (-280, 300). The grid object below is placed at that very point, so the first row starts
        // at the window's top edge.
        panel->baseClipRegion = {0, 0, 560, 600};
        list = viewObject->AddComponent<ui::UIReuseScrollView>();
        GameObject* gridObject = GameObject::Create("Grid", viewObject);
        gridObject->transform()->SetLocalPosition({-280, 300, 0});
        // Switched off while the component gets its scroll view, template and cell size, and on
        // again once they are set, so the grid is not activated half filled in.
        gridObject->SetActive(false);
        grid = gridObject->AddComponent<ui::UIReuseGrid>();
        grid->m_ReuseScrollView = list;
        grid->m_ScrollViewTemplate = "Test/HeroRowCell";
        grid->m_cellWidth = 560;
        grid->m_cellHeight = kRowHeight;
        gridObject->SetActive(true);
    }

    // What a hero popup does when it opens.
    void OpenList() {
        // Opens the unit grid's job before a row asks for a figure; the EndJob at the end of the
        // test is its counterpart.
        units->StartJob();
        grid->InitData(nullptr);
        grid->ClearItem(false);
        for (int i = 0; i < kRows; ++i) {
            // Each row's data is allocated on its own, so the pointer given to the grid stays good
            // when the vector grows.
            auto& row = rows.emplace_back(std::make_unique<HeroRowCellData>());
            row->number = i + 1;
            // The tier changes after each run of 13 heroes. For i = 500, 500 % 13 + 1 gives
            // heros_07, 500 / 13 = 38 and 38 % 5 = 3 give tier "s", and 500 % 2 gives skin "s_0";
            // the row is captioned No. 501.
            int tier = (i / 13) % 5;
            row->skin = {fmt::format("heros_{:02}", i % 13 + 1), fmt::format("{}_{}", kTiers[tier], i % 2),
                         tier};
            grid->AddItem(row.get(), false);
        }
        // The cells are bound once, after the thousand rows are in.
        grid->UpdateAllCellBound();
    }

    GameObject* root = nullptr;
    ui::UnitRenderTexture* units = nullptr;
    ui::UIReuseScrollView* list = nullptr;
    ui::UIReuseGrid* grid = nullptr;
    // Owns the data behind the grid's bare pointers, so nothing may be taken out of it while the
    // list is in use.
    std::vector<std::unique_ptr<HeroRowCellData>> rows;
};

TEST_F(HeroListPicture, ScrolledToItsMiddleEveryRowShowsItsLiveHero) {
    OpenList();
    // Halfway down, the window starts near (130,000 - 600) / 2 = 64,700 units, so it covers about
    // rows 497 to 502. The limits of 490 and 510 below leave room for spare rows above and beneath
    // it.
    list->SetDragAmount(0, 0.5f, false);
    Frames(40);  // the grid follows, the heroes idle

    std::set<battleview::HeroUnitView*> shown;
    int active = 0;
    grid->IterateAction<HeroRowCell>([&](HeroRowCell& cell) {
        ++active;
        ASSERT_NE(cell.view, nullptr);
        EXPECT_EQ(cell.view->GetTransform()->Parent(), units->transform());
        EXPECT_GE(cell.Data()->Index(), 490);
        EXPECT_LE(cell.Data()->Index(), 510);
        shown.insert(cell.view.get());
    });
    EXPECT_EQ(active, grid->PoolSize());
    // The set holds addresses, so a hero shared by two rows would make it smaller than the count
    // of active rows.
    EXPECT_EQ(static_cast<int>(shown.size()), active);

    auto renderer = engine::SdlRenderer::CreateOffscreen(640, 720);
    ASSERT_NE(renderer, nullptr);
    // The picture comes last, after the rows have been checked one by one. Sizes, colours, texts
    // and the frame count all go into it, so changing one of them in the template or the popup
    // means a new golden image.
    engine::UICamera::RenderAll(*renderer);
    renderer->Present();
    EXPECT_TRUE(golden::Matches(renderer->ReadPixels(), "popup_hero_list"));
    units->EndJob();
}

}  // namespace
