#pragma once
// The skeleton gallery: every skeleton template and skin the build made, a page at a time, each
// playing idle, walking, its attack and its death in turn, with the music and the attack
// sounds. Run by `herotown --gallery` (scripts/play --gallery).

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_pool.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Label;
class SkeletonAnimation;
}  // namespace engine

namespace devtools {

class SkeletonGallery : public engine::Behaviour {
public:
    struct Figure {
        std::string path;  // "Prefab/Heros/heros_01"
        std::string kind;  // hero, captain, novice, circle, monster, boss, zombie, dragon
        std::string skin;
    };

    static constexpr int kColumns = 8;
    static constexpr int kRows = 3;

    // The figures listed in the build's skeleton index, skins in stored order ("default" only
    // where a template has no other skin).
    static std::vector<Figure> ListFigures();
    // Builds the gallery under a new root object with its own UI camera.
    static SkeletonGallery* Build();

    // The page shown first (counted from 0; wraps past the last).
    void SetFirstPage(int page) { m_firstPage = page; }
    int PageCount() const;
    int Page() const { return m_page; }
    void ShowPage(int page);

protected:
    void Start() override;

private:
    struct Cell {
        engine::SkeletonAnimation* skeleton = nullptr;
        engine::Label* label = nullptr;
        std::string kind;
    };
    engine::Routine Cycle();
    // Starts the motion on every shown figure; the seconds it takes.
    float Play(const char* motion);
    void PlayImpactSound(const std::string& kind);

    std::vector<Figure> m_figures;
    std::vector<Cell> m_cells;
    engine::Label* m_title = nullptr;
    int m_page = 0;
    int m_firstPage = 0;
    std::unique_ptr<engine::AudioSource> m_music;
    std::unique_ptr<engine::SoundPool> m_effects;
    std::vector<int> m_heroAttacks;
    int m_monsterAttack = 0;
    int m_dragonGrowl = 0;
};

}  // namespace devtools
