// The preview's skin layout: each row's skins but "default" spread over the row's width, each
// copy with its label (staggered over the figures in the first two rows), the row's templates
// hidden; a skeleton with only "default" lays out nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battleview/units/unit_skeleton_templates.h"
#include "devtools/preview/dev.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/sprite.h"
#include "tests/battleview/units/unit_view_fixture.h"

namespace {

using battleview::SkeletonView;
using battleview::testing::MeasuredSkeleton;

// Puts rows by hand into a Dev component, lets one frame run and reads back what each row then
// shows. A test registers skeletons under paths first, then adds rows that instantiate them, and
// calls Row only after the frame.
class SkinLayoutTest : public battleview::testing::UnitViewFixture {
protected:
    // A skeleton with "default" first and then the given skins, at the path.
    static void RegisterSkins(const std::string& path, const std::vector<std::string>& skins) {
        // Cut down to its first skin, the measured skeleton serves as the pattern for the others:
        // each named skin is a copy of that one under a new name. An empty list therefore leaves a
        // skeleton with just the one skin.
        auto data = MeasuredSkeleton("attack1", 1.0f, {0.5f});
        data->skins.resize(1);
        for (const std::string& name : skins) {
            engine::Skin skin = data->skins.front();
            skin.name = name;
            data->skins.push_back(skin);
        }
        RegisterMeasured(path, data);
    }

    // A row of the width holding a template skeleton of the path, at scale 0.5, and a label.
    void AddRow(const std::string& path, int width) {
        auto* row = engine::GameObject::Create("Row", preview->gameObject());
        auto* widget = row->AddComponent<engine::Sprite>();
        widget->SetDimensions(width, 100);
        SkeletonView* skeleton = battleview::InstantiateUnitSkeleton(path);
        // A failed assertion leaves only this function, before anything is added to the lists, so
        // the caller goes on with one row fewer and later indexes shift.
        ASSERT_NE(skeleton, nullptr);
        skeleton->transform()->SetParent(row->transform(), false);
        skeleton->transform()->SetLocalScale({0.5f, 0.5f, 1});
        auto* label = engine::GameObject::Create("Label", row)->AddComponent<engine::Label>();
        label->SetDimensions(80, 20);
        // The four lists run in parallel: index i must mean the same row in each of them, as
        // Row(i) looks up the templates by the row's index.
        preview->Rows.emplace_back(widget);
        preview->Skeletons.emplace_back(skeleton);
        preview->SkeletonPaths.push_back(path);
        preview->Labels.emplace_back(label);
    }

    // The entries of x, skins and scales belong to the skeleton copies, those of labels and names
    // to the labels, each in the order the search finds them. The test pairs label n with copy n.
    struct Laid {
        std::vector<float> x;
        std::vector<std::string> skins;
        std::vector<float> scales;
        std::vector<engine::Vector3> labels;
        std::vector<std::string> names;
        bool templatesShown = false;
    };
    // What row i shows: its skeletons and labels other than the templates.
    Laid Row(size_t i) const {
        Laid laid;
        engine::Transform* row = preview->Rows[i]->transform();
        // The template was parented to this row as well, but the five entries the test expects
        // leave no room for it.
        for (SkeletonView* copy : row->gameObject()->GetComponentsInChildren<SkeletonView>()) {
            laid.x.push_back(copy->transform()->LocalPosition().x);
            laid.skins.push_back(copy->Skeleton()->GetSkeleton().CurrentSkin()->name);
            laid.scales.push_back(copy->transform()->LocalScale().x);
        }
        for (engine::Label* label : row->gameObject()->GetComponentsInChildren<engine::Label>()) {
            laid.labels.push_back(label->transform()->LocalPosition());
            laid.names.push_back(label->Text());
        }
        // One template still active, skeleton or label, is enough to set this.
        laid.templatesShown = preview->Skeletons[i]->gameObject()->ActiveSelf() ||
                              preview->Labels[i]->gameObject()->ActiveSelf();
        return laid;
    }

    // Base classes are constructed before members, so whatever the base fixture sets up is there
    // when this object is created.
    devtools::Dev* preview = engine::GameObject::Create("Preview")->AddComponent<devtools::Dev>();
};

TEST_F(SkinLayoutTest, SkinsSpreadOverTheRowWithLabelsStaggeredInTheFirstTwoRows) {
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    RegisterSkins("Prefab/Heros/five", five);
    RegisterSkins("Prefab/Heros/alone", {});
    struct Case {
        int width;
        std::vector<float> labelY;
    };
    // Labels 1 and 3 are raised to 200 in the first row and to 117 in the second; from the third
    // row on they all stay at -25.
    const Case cases[] = {
        {1000, {-25, 200, -25, 200, -25}},
        {1000, {-25, 117, -25, 117, -25}},
        {1000, {-25, -25, -25, -25, -25}},
        // In integer arithmetic: 999 / 5 = 199.
        {999, {-25, -25, -25, -25, -25}},
    };
    for (const Case& c : cases) {
        AddRow("Prefab/Heros/five", c.width);
    }
    AddRow("Prefab/Heros/alone", 1000);
    // All five rows have to be in place before this frame, as it is the only one run before the
    // results are read.
    Frames(1);

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const Laid laid = Row(i);
        // The division is done on whole numbers before the cast: 999 / 5 gives 199, so the copies
        // stand at 0, 199, 398, 597 and 796. Whole values also allow the exact float comparison
        // below.
        const float w = static_cast<float>(cases[i].width / 5);
        EXPECT_EQ(laid.x, (std::vector<float>{0, w, 2 * w, 3 * w, 4 * w}));
        EXPECT_EQ(laid.skins, five);
        EXPECT_EQ(laid.scales, std::vector<float>(5, 0.5f));
        ASSERT_EQ(laid.labels.size(), 5u);
        for (size_t n = 0; n < 5; ++n) {
            EXPECT_EQ(laid.labels[n].x, laid.x[n]);
            EXPECT_EQ(laid.labels[n].y, cases[i].labelY[n]) << "label " << n;
        }
        EXPECT_EQ(laid.names, five);
        EXPECT_FALSE(laid.templatesShown);
    }
    // The row with no skins to show was added after the cases, so its index is their count, 4. Its
    // templates must be hidden even though no copies replace them.
    const Laid alone = Row(std::size(cases));
    EXPECT_TRUE(alone.x.empty());
    EXPECT_TRUE(alone.labels.empty());
    EXPECT_FALSE(alone.templatesShown);
}

}  // namespace
