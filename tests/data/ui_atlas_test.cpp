// The stand-in interface atlas written by the build: a picture and the sprites the screens name.

#include <gtest/gtest.h>

#include "engine/platform/resources.h"
#include "engine/render/atlas.h"
#include "engine/render/image.h"
#include "game/items/rune_attributes.h"
#include "game/items/rune_model.h"

namespace {

// The atlas is loaded the way the game's data is, through the resource loader and the JSON reader,
// and each lookup goes by name. Loading steps are asserted, because each later one uses what the
// one before it returned.
TEST(UiAtlas, HoldsTheNamedSpritesInsideItsPicture) {
    const auto picture = engine::Resources::Load("Art/UI.png");
    const auto sprites = engine::Resources::LoadText("Art/UI.json");
    ASSERT_TRUE(picture && sprites);
    auto image = engine::Image::LoadPng(*picture);
    ASSERT_TRUE(image);
    // The size is read before the next lines move the picture into the atlas; after that move the
    // image here can no longer be relied on for it.
    const int width = image->Width();
    const int height = image->Height();
    auto atlas = engine::Atlas::FromJson("Art/UI", *sprites, std::move(*image));
    ASSERT_TRUE(atlas);
    for (const char* name : {"Gold",
                             "Gem",
                             "RedStone",
                             "SoulStone",
                             "MagicStone",
                             "ui_hp_red",
                             "ui_hp_blue",
                             "ui_hp_frame",
                             "ui_hp_shield",
                             "ui_store_upgrade",
                             "ui_hero_tier_0",
                             "ui_hero_tier_4_1",
                             "ui_hero_tier_100",
                             "ui_skill_tier_4",
                             "ui_skill_selected_tier_0",
                             "ui_skill_icon_11",
                             "ui_skill_empty",
                             "ui_buff_att",
                             "ui_buff_touchgold",
                             "ui_ranking_icon_2",
                             "ui_raid_button_3",
                             "ui_tower_key",
                             "ui_worldraid_ticket",
                             "ui_world_village_9",
                             "button_blue",
                             "panel",
                             "bg_dungeon"}) {
        const auto* frame = atlas->FindSprite(name);
        // A missing name ends the test here, as the next two lines read the frame; the message
        // tells which name it was.
        ASSERT_NE(frame, nullptr) << name;
        // The sum is the first column past the sprite, so it may equal the width: a sprite 64 wide
        // at x 448 reaches 512 and still fits a picture 512 wide.
        EXPECT_LE(frame->rect.x + frame->rect.w, width) << name;
        EXPECT_LE(frame->rect.y + frame->rect.h, height) << name;
    }
    EXPECT_TRUE(atlas->FindSprite("button_green")->border.Any());
    // Pictures the tables name: the captain's pets.
    EXPECT_NE(atlas->FindSprite("pet_captain_01"), nullptr);
    EXPECT_NE(atlas->FindSprite("pet_captain_11"), nullptr);
    // Every rune type's picture, under the name its model gives.
    for (int32_t type = static_cast<int32_t>(game::RuneType::Start);
         type < static_cast<int32_t>(game::RuneType::End); ++type) {
        // The loop stops before End, so a type added between the two marks is tested with no
        // change here. A missing picture does not stop it: one run lists each type that lacks one.
        EXPECT_NE(atlas->FindSprite(game::RuneModel::SpriteName(type)), nullptr) << type;
    }
}

}  // namespace
