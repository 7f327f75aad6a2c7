/*
 * Fills a fixed grid of cells with skeleton figures read from a JSON index and plays their motions
 * in an endless round, turning the page after each one. Start reads the index, builds the cells,
 * loads the sounds, shows the first page and then starts the Cycle routine. From there Cycle
 * drives everything: it calls Play for each motion, waits, and calls ShowPage for the next page.
 * The cells are made once and refilled by ShowPage, and the kind stored in a cell decides which
 * animation names and which attack sound its figure gets.
 */
#include "devtools/gallery/skeleton_gallery.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/resources.h"
#include "engine/routines/waits.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_library.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"

namespace devtools {

namespace {

constexpr float kCellWidth = 150.0f;
constexpr float kCellHeight = 200.0f;

// AttackOf and PlayImpactSound both ask this, so a kind added here gets the "attack1" motion and
// the hero attack sounds together.
bool IsHeroLike(const std::string& kind) {
    return kind == "hero" || kind == "captain" || kind == "novice";
}

// The attack a kind plays.
const char* AttackOf(const std::string& kind) {
    return IsHeroLike(kind) ? "attack1" : "attack";
}
// Zombies go by their own names for death and walking, but share the plain "attack" with the
// monsters.
const char* DeathOf(const std::string& kind) {
    return kind == "zombie" ? "dead" : "die";
}
const char* WalkOf(const std::string& kind) {
    return kind == "zombie" ? "running" : "walking";
}

}  // namespace

std::vector<SkeletonGallery::Figure> SkeletonGallery::ListFigures() {
    std::vector<Figure> figures;
    const auto text = engine::Resources::LoadText("Prefab/Skeletons.json");
    if (!text) {
        engine::Log::Error("gallery: no skeleton index in the resources");
        return figures;
    }
    // With exceptions turned off, broken JSON parses to a discarded value, which is_array() turns
    // down too, so one test covers bad text and a wrong shape.
    const auto index = nlohmann::json::parse(*text, nullptr, false);
    if (!index.is_array()) {
        engine::Log::Error("gallery: the skeleton index is not a list");
        return figures;
    }
    for (const auto& entry : index) {
        const auto& skins = entry.value("skins", nlohmann::json::array());
        for (size_t i = 0; i < skins.size(); ++i) {
            // Skins "default", "red" and "blue" give two figures, red and blue; a lone "default"
            // gives one.
            if (skins[i] == "default" && skins.size() > 1) {
                continue;
            }
            figures.push_back(
                {entry.value("template", ""), entry.value("kind", ""), skins[i].get<std::string>()});
        }
    }
    return figures;
}

SkeletonGallery* SkeletonGallery::Build() {
    auto* root = engine::GameObject::Create("Gallery");
    auto* camera = root->AddComponent<engine::UICamera>();
    camera->clearColor = engine::Color(0.18f, 0.22f, 0.26f);
    root->AddComponent<engine::Panel>();
    // Start reads m_firstPage once, so a caller that wants another first page must call
    // SetFirstPage before Start runs.
    return root->AddComponent<SkeletonGallery>();
}

void SkeletonGallery::Start() {
    m_figures = ListFigures();
    auto* root = gameObject();
    auto* floor = engine::GameObject::Create("Floor", root)->AddComponent<engine::Sprite>();
    floor->SetDimensions(1280, 720);
    floor->SetColor(engine::Color(0.2f, 0.25f, 0.3f));
    floor->SetDepth(-10);
    floor->SetAnchor(root->transform());

    auto* titleObject = engine::GameObject::Create("Title", root);
    titleObject->transform()->SetLocalPosition({0, 330, 0});
    m_title = titleObject->AddComponent<engine::Label>();
    m_title->SetDimensions(1200, 40);
    m_title->SetFontSize(26);
    m_title->SetDepth(5);

    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The columns are centred on 0: column 0 lies at (0 - 3.5) * 150 = -525 and column 7
            // at 525. The rows go down from 150 through -50 to -250.
            const float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellWidth;
            const float y = 150.0f - static_cast<float>(row) * kCellHeight;
            auto* cell = engine::GameObject::Create(fmt::format("Cell{}_{}", row, column), root);
            cell->transform()->SetLocalPosition({x, y, 0});
            auto* figure = engine::GameObject::Create("Figure", cell);
            figure->transform()->SetLocalPosition({0, -40, 0});
            auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>();
            auto* labelObject = engine::GameObject::Create("Name", cell);
            labelObject->transform()->SetLocalPosition({0, -70, 0});
            auto* label = labelObject->AddComponent<engine::Label>();
            // 144 wide in a cell of 150, which keeps a gap of 6 between neighbouring names.
            label->SetDimensions(static_cast<int>(kCellWidth) - 6, 36);
            label->SetFontSize(13);
            label->SetDepth(5);
            label->SetColor(engine::Color(0.9f, 0.92f, 1.0f));
            // Cells are stored row by row, so ShowPage fills a page from left to right and from
            // the top down.
            m_cells.push_back({skeleton, label, {}});
        }
    }

    if (!engine::Audio::IsOpen()) {
        engine::Audio::Open();
    }
    // Without the clip m_music stays null and the gallery goes on with no music.
    if (auto clip = engine::AudioClip::Load("Sound/bgm_dungeon")) {
        m_music = std::make_unique<engine::AudioSource>();
        m_music->SetClip(std::move(clip));
        m_music->SetLoop(true);
        m_music->SetVolume(0.3f);
        m_music->FadeIn(1.0f);
    }
    m_effects = std::make_unique<engine::SoundPool>(5);
    // HeroAttack1 to HeroAttack4 land at places 0 to 3, which PlayImpactSound picks from.
    for (int i = 1; i <= 4; ++i) {
        m_heroAttacks.push_back(
            m_effects->Load(engine::AudioClip::Load(fmt::format("Sound/HeroAttack{}", i))));
    }
    m_monsterAttack = m_effects->Load(engine::AudioClip::Load("Sound/DungeonMonsterAttack"));
    m_dragonGrowl = m_effects->Load(engine::AudioClip::Load("Sound/DragonGrowl"));

    // Must follow the figures, the cells and the title, since ShowPage uses all three. Cycle
    // starts last because it plays on the cells that are filled here.
    ShowPage(m_firstPage);
    StartRoutine(Cycle());
}

int SkeletonGallery::PageCount() const {
    const int perPage = kColumns * kRows;
    // Rounds up: with 24 cells, 24 figures make one page and 25 make two. An empty list still
    // counts as one page, which keeps the remainder in ShowPage from dividing by zero.
    return std::max(1, (static_cast<int>(m_figures.size()) + perPage - 1) / perPage);
}

void SkeletonGallery::ShowPage(int page) {
    // Cycle passes the current page plus one and relies on this wrap: of 3 pages, page 3 becomes
    // page 0.
    m_page = page % PageCount();
    const size_t first = static_cast<size_t>(m_page) * m_cells.size();
    for (size_t i = 0; i < m_cells.size(); ++i) {
        Cell& cell = m_cells[i];
        const size_t index = first + i;
        // The last page may be short. Its spare cells are emptied, or the figures of the page
        // before would stay in them.
        if (index >= m_figures.size()) {
            cell.skeleton->SetData(nullptr);
            cell.label->SetText("");
            cell.kind.clear();
            continue;
        }
        const Figure& figure = m_figures[index];
        const auto data = engine::SkeletonLibrary::Load(figure.path);
        cell.skeleton->SetData(data.data);
        cell.kind = figure.kind;
        // "Prefab/Heros/heros_01" gives "heros_01". A path with no slash is kept whole, as npos +
        // 1 is 0.
        const std::string name = figure.path.substr(figure.path.find_last_of('/') + 1);
        cell.label->SetText(figure.skin == "default" ? name : name + " " + figure.skin);
        if (data) {
            if (const auto result = cell.skeleton->SetSkin(figure.skin); !result) {
                engine::Log::Error("gallery: {}", result.error);
            }
        }
        // Set for each figure, also when it is 1, because the cell may have held a dragon or a
        // boss on the page before.
        const float scale = figure.kind == "dragon" ? 0.6f : (figure.kind == "boss" ? 0.75f : 1.0f);
        cell.skeleton->transform()->SetLocalScale({scale, scale, 1});
    }
    m_title->SetText(
        fmt::format("Skeleton gallery  {} / {}  ({} figures)", m_page + 1, PageCount(), m_figures.size()));
}

// The result is the longest animation among the figures, so that a wait of that length lets the
// slowest one finish. With nothing to play it is 0.
float SkeletonGallery::Play(const char* motion) {
    float longest = 0.0f;
    const std::string name = motion;
    for (Cell& cell : m_cells) {
        if (!cell.skeleton->HasData()) {
            continue;
        }
        const char* animation = name == "attack" ? AttackOf(cell.kind)
                                : name == "die"  ? DeathOf(cell.kind)
                                : name == "walk" ? WalkOf(cell.kind)
                                                 : "idle";
        const bool once = name == "attack" || name == "die";
        auto entry = cell.skeleton->State().SetAnimation(0, animation, !once);
        if (!entry) {
            // A skeleton that lacks the motion idles instead; that idle's length then counts
            // towards the longest.
            entry = cell.skeleton->State().SetAnimation(0, "idle", true);
        }
        if (!entry) {
            continue;
        }
        longest = std::max(longest, entry->GetAnimation().duration);
        if (name == "attack") {
            // Copied into the handler, since cell.kind changes when the page turns. Each event of
            // the attack sounds, whatever its name.
            const std::string kind = cell.kind;
            entry->Event.Add(
                [this, kind](engine::TrackEntry&, const engine::SkeletonEvent&) { PlayImpactSound(kind); });
        }
    }
    return longest;
}

void SkeletonGallery::PlayImpactSound(const std::string& kind) {
    if (!m_effects) {
        return;
    }
    if (kind == "dragon") {
        m_effects->Play(m_dragonGrowl, 0.3f, 0.3f, 1, 0, 1.0f);
    } else if (IsHeroLike(kind)) {
        const int sound = m_heroAttacks[static_cast<size_t>(engine::Random::Range(0, 4))];
        m_effects->Play(sound, 0.6f, 0.6f, 1, 0, 1.0f);
    } else {
        m_effects->Play(m_monsterAttack, 0.5f, 0.5f, 1, 0, 1.0f);
    }
}

engine::Routine SkeletonGallery::Cycle() {
    for (;;) {
        Play("idle");
        co_await engine::WaitForSeconds{1.5f};
        Play("walk");
        co_await engine::WaitForSeconds{1.5f};
        // Play runs first and its result sets the wait: a longest attack of 1.2 seconds holds the
        // routine for 1.6. The looping motions above have no end to wait for and get a fixed time.
        co_await engine::WaitForSeconds{Play("attack") + 0.4f};
        co_await engine::WaitForSeconds{Play("die") + 0.6f};
        ShowPage(m_page + 1);
    }
}

}  // namespace devtools
