// The stand-in skeletons written by the build: every template the unit views load, with the
// skins, animations, events and slots they use.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/skeleton/skeleton_json.h"

namespace {

// Takes the folder from the environment, or else resources under the working directory.
std::filesystem::path ResourcesDir() {
    const char* dir = std::getenv("HEROTOWN_RESOURCES");
    return dir == nullptr ? std::filesystem::path("resources") : std::filesystem::path(dir);
}

// A file that can't be opened reads as empty text, so its absence shows up as a parse failure in
// the caller.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses EXPECT because ASSERT can't leave a function that returns a value. Callers therefore check
// the pointer before using it.
std::shared_ptr<const engine::SkeletonData> LoadTemplate(const std::string& path) {
    const auto result = engine::ReadSkeletonData(ReadText(ResourcesDir() / (path + ".json")));
    EXPECT_TRUE(result) << path << ": " << result.error;
    return result.data;
}

void ExpectAnimations(const engine::SkeletonData& data, std::initializer_list<const char*> names,
                      const char* attack) {
    for (const char* name : names) {
        EXPECT_NE(data.FindAnimation(name), nullptr) << data.name << " lacks " << name;
    }
    // The attack must last longer than 0 and carry at least one event. An event key holds only an
    // index into the skeleton's event list, so the name is looked up there, and only for the first
    // key.
    const auto* animation = data.FindAnimation(attack);
    ASSERT_NE(animation, nullptr) << data.name;
    EXPECT_GT(animation->duration, 0.0f);
    ASSERT_FALSE(animation->events.empty()) << data.name << " has no impact in " << attack;
    EXPECT_EQ(data.events[static_cast<size_t>(animation->events[0].event)].name, "impact");
}

TEST(SkeletonTemplates, EveryTemplateTheViewsLoadIsThere) {
    const auto index = nlohmann::json::parse(ReadText(ResourcesDir() / "Prefab/Skeletons.json"));
    std::set<std::string> heroLooks;
    std::set<std::string> costumes;
    std::set<std::string> templates;
    // Every entry must load and have "default" as its first skin, whatever its kind. The branches
    // then ask for the animations that kind needs. A kind not named here gets no further check.
    for (const auto& entry : index) {
        const std::string path = entry["template"];
        templates.insert(path);
        const auto data = LoadTemplate(path);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->skins.front().name, "default");
        const std::string kind = entry["kind"];
        if (kind == "hero" || kind == "captain" || kind == "novice") {
            ExpectAnimations(*data, {"idle", "walking", "die"}, "attack1");
            EXPECT_GE(data->FindSlot("pet"), 0);
            EXPECT_GE(data->FindSlot("pet2"), 0);
            // Starts at 1 to pass over the default skin. The template's path is part of each
            // entry, so equal skin names in two templates count as two looks.
            for (size_t i = 1; i < data->skins.size(); ++i) {
                (kind == "captain" ? costumes : heroLooks).insert(path + "/" + data->skins[i].name);
            }
        } else if (kind == "zombie") {
            ExpectAnimations(*data, {"walking", "running", "dead"}, "attack");
        } else if (kind == "monster" || kind == "boss") {
            ExpectAnimations(*data, {"idle", "walking", "die"}, "attack");
        } else if (kind == "dragon") {
            ExpectAnimations(*data, {"idle"}, "attack");
        }
    }
    // 65 * 2 + 1 = 131. As these are sets, a look listed twice would count once and leave the
    // total short.
    EXPECT_EQ(heroLooks.size(), 65u * 2u + 1u);  // both evolution steps of 65 heroes, and the novice
    EXPECT_EQ(costumes.size(), 11u);
    EXPECT_TRUE(heroLooks.count("Prefab/Heros/heros_novice/human_00"));
    EXPECT_TRUE(templates.count("Prefab/Heros/MagicCircle"));
    EXPECT_TRUE(templates.count("Prefab/Monsters/BigZombie"));
    // The bosses are loaded by number, apart from the index, so each of the five files must exist
    // even if the index left it out.
    for (int boss = 0; boss < 5; ++boss) {
        const auto data = LoadTemplate("Prefab/Monsters/boss_" + std::to_string(boss));
        ASSERT_TRUE(data);
        EXPECT_NE(data->FindSkin("default"), nullptr);
    }
    // Each dragon template serves two skins, and its name carries both numbers: 01_03 has dragon_1
    // and dragon_3, 02_04 has dragon_2 and dragon_4.
    const auto red = LoadTemplate("Prefab/Dragons/dragon_01_03");
    const auto purple = LoadTemplate("Prefab/Dragons/dragon_02_04");
    ASSERT_TRUE(red && purple);
    for (const char* skin : {"dragon_1", "dragon_3"}) {
        EXPECT_NE(red->FindSkin(skin), nullptr) << skin;
    }
    for (const char* skin : {"dragon_2", "dragon_4"}) {
        EXPECT_NE(purple->FindSkin(skin), nullptr) << skin;
    }
}

}  // namespace
