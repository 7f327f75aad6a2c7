// The preview's scene as `herotown --preview` builds it, driven by injected clicks: a row for
// every skeleton with skins besides "default" (the captain's costumes first), the first hero and
// monster shown once the setup has ended, and each control's "Next" showing the next hero type,
// tier, costume or monster, whose missiles fly at the monster.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "battleview/effects/sprite_missile_view.h"
#include "devtools/preview/dev.h"
#include "devtools/preview/preview_scene.h"
#include "engine/platform/resources.h"
#include "game/units/hero_data_row.h"
#include "game/units/unit_model.h"
#include "tests/screens/screens_fixture.h"

namespace {

class PreviewSceneTest : public screenstest::ScreensFixture {
protected:
    void Next(const std::string& control) {
        engine::Transform* button = preview->transform()->Find("Controls/" + control + "/Next");
        ASSERT_NE(button, nullptr) << control;
        Tap(button->gameObject());
    }
    static game::HeroSkin SkinOf(int32_t type, int32_t tier) {
        return game::UnitModel::Instance().GetData(type, tier)->GetSkin(0);
    }

    devtools::Dev* preview = devtools::BuildPreviewScene(*uiRoot);
};

TEST_F(PreviewSceneTest, ShowsEverySkinRowAndEachControlShowsTheNextFigure) {
    ASSERT_TRUE(
        Until([this] { return preview->CurrentView() != nullptr && preview->MonsterView() != nullptr; }));
    size_t withSkins = 0;
    for (const auto& entry : nlohmann::json::parse(*engine::Resources::LoadText("Prefab/Skeletons.json"))) {
        withSkins += entry["skins"].size() > 1 ? 1 : 0;
    }
    EXPECT_EQ(preview->Rows.size(), withSkins);
    ASSERT_FALSE(preview->SkeletonPaths.empty());
    EXPECT_EQ(preview->SkeletonPaths[0], "Prefab/Heros/heros_captain");
    EXPECT_EQ(preview->Rows[0]->gameObject()->GetComponentsInChildren<battleview::SkeletonView>().size(),
              11u);
    EXPECT_EQ(preview->CurrentView()->Skin(), SkinOf(0, 0));

    Next("Costume");
    EXPECT_EQ(preview->CurrentView()->Skin().Skin, "costume_02");
    Next("Monster");
    EXPECT_EQ(preview->MonsterView()->Skin(), game::UnitModel::Instance().GetMonsterData(1)->Skin);
    // Type 2 shoots: its missiles fly from the hero and land at the monster.
    Next("HeroType");
    EXPECT_EQ(preview->CurrentView()->Skin(), SkinOf(1, 0));
    ASSERT_FALSE(preview->CurrentMissileData().empty());
    EXPECT_TRUE(Until(
        [] { return battleview::SpriteMissileView::ActiveCount(game::ScreenStage::Dungeon) > 0; }, 2.0f));
    EXPECT_TRUE(Until(
        [] { return battleview::SpriteMissileView::ActiveCount(game::ScreenStage::Dungeon) == 0; }, 2.0f));
    Next("HeroTier");
    EXPECT_EQ(preview->CurrentView()->Skin(), SkinOf(1, 1));
}

}  // namespace
