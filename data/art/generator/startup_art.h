#pragma once
// The pictures of the start-up scenes, one atlas each: the studio's logo ("Art/Logo": "logo"),
// the title picture in each title language ("Art/Title": "title_kor", "title_en", "title_jp",
// "title_tw", the game's name written in the CJK face of the language) and the story slides
// ("Art/Story": "story_0" .. "story_3"). Scene pictures are 640 x 360, shown stretched.

#include "data/art/generator/part_atlas.h"

namespace artgen {

inline constexpr const char* kLogoAtlas = "Art/Logo";
inline constexpr const char* kTitleAtlas = "Art/Title";
inline constexpr const char* kStoryAtlas = "Art/Story";

PartAtlas DrawLogoAtlas();
PartAtlas DrawTitleAtlas();
PartAtlas DrawStoryAtlas();

}  // namespace artgen
