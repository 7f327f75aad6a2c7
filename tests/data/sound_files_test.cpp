// The stand-in sounds written by the build decode and have a length.

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace {

TEST(SoundFiles, EverySoundTheGameAsksForDecodes) {
    // Opened before the first clip is loaded and kept until the test ends. If it can't start, the
    // test stops there with its error.
    engine::ScopedAudio audio;
    ASSERT_TRUE(audio.Result()) << audio.Result().error;
    for (const char* name :
         {"bgm_dungeon",   "bgm_tower",        "ButtonClick",          "Payment",           "TouchGold",
          "HeroReinforce", "HeroSoulUpgrades", "DungeonMonsterAttack", "TowerRewardExpand", "bgm_raid",
          "TowerFinished", "HeroPurchased",    "DragonGrowl",          "RewardTaken",       "GotchaStart",
          "GotchaOpen",    "ShopPurchase",     "bgm_hero_battle",      "HeroAttack1",       "HeroAttack2",
          "HeroAttack3",   "HeroAttack4"}) {
        const auto clip = engine::AudioClip::Load(std::string("Sound/") + name);
        ASSERT_TRUE(clip) << name;
        // A clip that decodes to almost nothing would still load, so each must exceed 0.05 s.
        EXPECT_GT(clip->Length(), 0.05f) << name;
    }
    // The music has a higher bar than the short effects.
    EXPECT_GT(engine::AudioClip::Load("Sound/bgm_dungeon")->Length(), 5.0f);
}

}  // namespace
