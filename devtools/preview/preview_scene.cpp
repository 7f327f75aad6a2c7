/*
 * Builds the preview's scene in code: skin rows in a scroll view above, a stage for the hero and
 * the monster below, and a column of controls. BuildPreviewScene makes the objects, hands them to
 * Dev through its public fields and returns before Dev lays anything out. PreviewControls then
 * waits for Dev's setup, shows the first hero and monster, and turns button presses into ShowHero
 * and ShowMonster calls. A director is added if the scene has none, so that missiles have a source
 * and move.
 */
#include "devtools/preview/preview_scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battleview/effects/battle_effects.h"
#include "battleview/units/unit_skeleton_templates.h"
#include "devtools/preview/dev.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/resources.h"
#include "engine/scene/find.h"
#include "engine/scene/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "framework/singleton/director_base.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/session/director.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/root/ui_root.h"
#include "ui/text/label_text.h"

namespace devtools {

namespace {

// The scroll view of the rows over the upper part of the screen.
constexpr float kRowsTop = 352;
// The clip region spans y from -20 to 352; the stage takes the part of the screen below it.
constexpr float kRowsBottom = -20;
constexpr float kRowsLeft = -620;
constexpr float kRowsRight = 620;
// The width the skins are spread over. The row's rectangle is 80 wider, which leaves 60 before the
// first figure and 20 after the full spread.
constexpr int kRowWidth = 1000;
// Room of the first two rows (their labels stand over the figures) and of the others.
constexpr int kRowHeights[] = {290, 210};
// Enough for names below the feet, as rows from the third on do not raise any.
constexpr int kRowHeight = 160;
// Where in its row the figures stand: the first one's feet.
constexpr float kFiguresX = 60;
// The feet stand 40 above the row's bottom, so a name placed 25 below them is still 15 inside the
// row.
constexpr float kFiguresY = 40;
// The stage.
constexpr engine::Vector3 kHeroAt{-460, -310, 0};
// The hero at -460 and the monster at 60 share one height and stand 520 apart, the distance the
// missiles cross.
constexpr engine::Vector3 kMonsterAt{60, -310, 0};
constexpr float kStageScale = 1.6f;
// A battle's moves are clamped to this frame time, as the game's director does.
constexpr float kMoveDeltaLimit = 1.0f / 30.0f;

// The preview's director: a home for idle pooled objects, the battle effects (the missiles'
// source) and their movement once a frame after all updates.
class PreviewDirector : public framework::DirectorBase {
public:
    std::string AppName() const override { return "herotown-preview"; }
    std::string locale() override { return "KR"; }
    // The preview takes no coupons: the call is dropped and its callback is not run.
    void Coupon(std::string, CouponCallback) override {}

protected:
    void LateUpdate() override {
        // After a slow frame of 0.1 s the missiles move on by 1/30 s, while Dev's attack timer
        // still gets the full 0.1 s.
        game::Director::Hooks().parallelMovements(std::min(engine::Time::DeltaTime(), kMoveDeltaLimit));
    }

private:
    // Held by the director so that the effects live as long as the object that moves them.
    battleview::BattleEffects m_effects;
};

struct RowSkeleton {
    std::string path;
    std::string kind;
};

// Kinds other than captain and hero share the last place, including an empty or unknown one.
int KindOrder(const std::string& kind) {
    if (kind == "captain") {
        return 0;
    }
    return kind == "hero" ? 1 : 2;
}

std::vector<RowSkeleton> RowSkeletons() {
    std::vector<RowSkeleton> rows;
    const auto text = engine::Resources::LoadText("Prefab/Skeletons.json");
    // With exceptions switched off, broken JSON gives a discarded value. It is not an array, just
    // like the null used for a missing file, so both cases end in the same log line and an empty
    // list.
    const auto index = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!index.is_array()) {
        engine::Log::Error("preview: no skeleton index in the resources");
        return rows;
    }
    for (const auto& entry : index) {
        // A skeleton with one skin or none is left out, since beside "default" it would have
        // nothing to lay out.
        if (entry.value("skins", nlohmann::json::array()).size() > 1) {
            rows.push_back({entry.value("template", ""), entry.value("kind", "")});
        }
    }
    // The order decides the layout, because the first two rows are taller and have raised names. A
    // stable sort keeps skeletons of one kind in the order of the index.
    std::stable_sort(rows.begin(), rows.end(), [](const RowSkeleton& a, const RowSkeleton& b) {
        return KindOrder(a.kind) < KindOrder(b.kind);
    });
    return rows;
}

// Shrinks the larger kinds so they fit their row. The factor is set on the template, and Dev
// copies it to each figure from there.
float ScaleOf(const std::string& kind) {
    if (kind == "dragon") {
        return 0.4f;
    }
    return kind == "monster" ? 0.8f : 1.0f;
}

engine::Sprite* Rect(engine::GameObject* parent, const std::string& name, float x, float y, int width,
                     int height, engine::Color color, int depth) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* rect = object->AddComponent<engine::Sprite>();
    rect->SetDimensions(width, height);
    rect->SetColor(color);
    rect->SetDepth(depth);
    return rect;
}

// Stacks the rows downwards from kRowsTop and fills Dev's four lists. They must stay the same
// length, because Dev reads them by one index; each row is therefore added to all four at once,
// after its parts exist.
void BuildRows(Dev& dev, engine::GameObject* root) {
    auto* view = engine::GameObject::Create("SkinRows", root);
    auto* panel = view->AddComponent<engine::Panel>();
    panel->SetDepth(1);
    panel->clipping = engine::Clipping::SoftClip;
    // The region is given as centre and size: x 0, y (352 - 20) / 2 = 166, width 1240, height 372.
    panel->baseClipRegion = {(kRowsLeft + kRowsRight) / 2, (kRowsTop + kRowsBottom) / 2,
                             kRowsRight - kRowsLeft, kRowsTop - kRowsBottom};
    view->AddComponent<engine::ScrollView>()->movement = engine::ScrollView::Movement::Vertical;

    float top = kRowsTop;
    const std::vector<RowSkeleton> skeletons = RowSkeletons();
    for (size_t i = 0; i < skeletons.size(); ++i) {
        const int height = i < std::size(kRowHeights) ? kRowHeights[i] : kRowHeight;
        const engine::Color shade =
            i % 2 == 0 ? engine::Color(0.16f, 0.19f, 0.26f) : engine::Color(0.2f, 0.23f, 0.31f);
        // The centre is at -620 + 500 + 40 = -80, so a rectangle 1080 wide begins exactly at
        // kRowsLeft. The 6 taken off the height leave a thin gap between rows.
        engine::Sprite* row = Rect(view, fmt::format("Row{}", i), kRowsLeft + kRowWidth / 2.0f + 40,
                                   top - height / 2.0f, kRowWidth + 80, height - 6, shade, 0);
        // A drag needs a collider to hit, so the row gets one that follows its size, and
        // DragScrollView passes the movement on to the scroll view.
        row->gameObject()->AddComponent<engine::BoxCollider>();
        row->autoResizeBoxCollider = true;
        row->ResizeCollider();
        row->gameObject()->AddComponent<engine::DragScrollView>();
        // The skins spread over the row's width, from the row's left end.
        auto* skins = engine::GameObject::Create("Skins", row->gameObject());
        // Positions are counted from the row's centre: x is -540 + 60 = -480, and for a row 290
        // high y is -145 + 40 = -105.
        skins->transform()->SetLocalPosition(
            {-kRowWidth / 2.0f - 40 + kFiguresX, -height / 2.0f + kFiguresY, 0});
        // The row's widget: as wide as the skins spread, drawn clear.
        auto* width = skins->AddComponent<engine::Sprite>();
        width->SetDimensions(kRowWidth, height);
        // With the pivot at the bottom left, the widget reaches to the right from the first
        // figure's place, the direction in which the skins are spread.
        width->SetPivot(engine::Pivot::BottomLeft);
        width->SetColor(engine::Color(0, 0, 0, 0));

        // The template has to be loaded before it can be instantiated. Dev later makes its copies
        // from the same path.
        battleview::SkeletonView* skeleton = battleview::LoadUnitSkeletonTemplate(skeletons[i].path)
                                                 ? battleview::InstantiateUnitSkeleton(skeletons[i].path)
                                                 : nullptr;
        if (skeleton == nullptr) {
            engine::Log::Error("preview: no skeleton {}", skeletons[i].path);
            // The row's background and everything under it go too. As top has not moved yet, the
            // next row takes this place and no gap is left.
            engine::Destroy(row->gameObject());
            continue;
        }
        skeleton->transform()->SetParent(skins->transform(), false);
        const float scale = ScaleOf(skeletons[i].kind);
        skeleton->transform()->SetLocalScale({scale, scale, 1});
        skeleton->transform()->SetLocalPosition(engine::Vector3::Zero());
        engine::Label* label = ui::MakeLabel(
            skins, {.name = "SkinName", .width = 110, .height = 26, .fontSize = 16, .depth = 6});
        label->SetEffect(engine::LabelEffect::Outline, engine::Color::Black(), 1);

        dev.Rows.emplace_back(width);
        dev.Skeletons.emplace_back(skeleton);
        dev.SkeletonPaths.push_back(skeletons[i].path);
        dev.Labels.emplace_back(label);
        top -= static_cast<float>(height);
    }
}

// The controls: each shows its choice and a "Next" button showing the next one.
class PreviewControls : public engine::Behaviour {
public:
    engine::Ref<Dev> preview;
    engine::Ref<engine::Label> heroLabel, tierLabel, costumeLabel, monsterLabel;

    // A press before the tables are read still moves the choice on. Dev logs it and shows nothing,
    // and Begin then shows the type and tier chosen by that time.
    void NextType() {
        m_type = (m_type + 1) % game::NumberOfHeroTypes;
        ShowHero();
    }
    void NextTier() {
        m_tier = (m_tier + 1) % game::NumberOfHeroTiers;
        ShowHero();
    }
    // The captain takes the hero's place on the stage; a press on type or tier brings a hero back.
    void NextCostume() {
        m_costume = (m_costume + 1) % static_cast<int32_t>(game::CaptainCostumeTypes::NumberOfCostumes);
        if (preview) {
            preview->ShowHero(static_cast<game::CaptainCostumeTypes>(m_costume));
        }
        Refresh();
    }
    void NextMonster() {
        // At least 1, because an empty monster table would otherwise mean a division by zero in
        // the next line. The index then stays at 0.
        const int32_t count = std::max(1, game::UnitModel::Instance().NumberOfMonsters());
        m_monster = (m_monster + 1) % count;
        if (preview) {
            preview->ShowMonster(m_monster);
        }
        Refresh();
    }

protected:
    void Start() override { StartRoutine(Begin()); }

private:
    engine::Routine Begin() {
        // The labels are filled before the wait, so the controls can be read while the tables
        // load.
        Refresh();
        if (!preview) {
            co_return;
        }
        co_await preview->setup();
        ShowHero();
        // Tested again because the preview may have been destroyed during the wait; ShowHero makes
        // the same test itself.
        if (preview) {
            preview->ShowMonster(m_monster);
        }
    }
    void ShowHero() {
        if (preview) {
            preview->ShowHero(m_type, m_tier);
        }
        Refresh();
    }
    void Refresh() {
        using framework::TextManager;
        // Indexed by m_tier, so there must be a name for each of the NumberOfHeroTiers tiers; a
        // new tier needs an entry here.
        static constexpr const char* kTiers[] = {"C", "B", "A", "S", "SS"};
        // Type and costume are counted from 1 for the reader, while the monster is shown as its
        // plain table index.
        Set(heroLabel, TextManager::Get("DevHeroType", m_type + 1));
        Set(tierLabel, TextManager::Get("DevHeroTier", kTiers[m_tier]));
        Set(costumeLabel, TextManager::Get("DevCostume", m_costume + 1));
        Set(monsterLabel, TextManager::Get("DevMonster", m_monster));
    }
    static void Set(const engine::Ref<engine::Label>& label, const std::string& text) {
        if (label) {
            label->SetText(text);
        }
    }

    int32_t m_type = 0;
    int32_t m_tier = 0;
    int32_t m_costume = 0;
    int32_t m_monster = 0;
};

void BuildControls(Dev& dev, engine::GameObject* root) {
    auto* object = engine::GameObject::Create("Controls", root);
    object->transform()->SetLocalPosition({470, -80, 0});
    auto* controls = object->AddComponent<PreviewControls>();
    // Set while the scene is being built, before Start runs; without it Begin would stop after
    // filling the labels.
    controls->preview = &dev;
    struct Control {
        const char* name;
        engine::Ref<engine::Label> PreviewControls::*label;
        void (PreviewControls::*next)();
    };
    // Each entry ties an object name to the label it fills and the method its button calls, so a
    // new control needs one line here plus its members in PreviewControls.
    static constexpr Control kControls[] = {
        {"HeroType", &PreviewControls::heroLabel, &PreviewControls::NextType},
        {"HeroTier", &PreviewControls::tierLabel, &PreviewControls::NextTier},
        {"Costume", &PreviewControls::costumeLabel, &PreviewControls::NextCostume},
        {"Monster", &PreviewControls::monsterLabel, &PreviewControls::NextMonster},
    };
    constexpr ui::dialog::FaceLook kNextLook{.width = 110,
                                             .height = 52,
                                             .captionWidth = 96,
                                             .captionHeight = 40,
                                             .fontSize = 22,
                                             .outline = ui::dialog::kButtonOutline};
    float y = 0;
    for (const Control& control : kControls) {
        auto* line = engine::GameObject::Create(control.name, object);
        line->transform()->SetLocalPosition({0, y, 0});
        controls->*control.label = ui::MakeLabel(
            line, {.name = "Choice", .x = -64, .width = 170, .height = 40, .fontSize = 20, .depth = 6});
        // The callback copies the method pointer and holds a plain pointer to the controls. The
        // button is a descendant of their object, so the two go together.
        ui::dialog::Button(
            line, "Next", "button_blue", "DevNext", 86, 0,
            [controls, next = control.next] { (controls->*next)(); }, control.name, kNextLook);
        // The lines stand 70 apart, at 0, -70, -140 and -210 below the controls' origin.
        y -= 70;
    }
}

}  // namespace

// Loads the texts and the common status before any label is made. A caller that brings its own UI
// root to the other overload has to do both first.
Dev* BuildPreviewScene() {
    framework::TextManager::LoadScript(1.0f);
    game::CommonStatus::Instance().Initialize();
    return BuildPreviewScene(*ui::UIRoot::Build());
}

Dev* BuildPreviewScene(engine::GameObject& uiRoot) {
    // A scene that already has a director keeps it, so there is no second one moving the missiles
    // in the same frame.
    if (engine::FindObjectOfType<framework::DirectorBase>() == nullptr) {
        engine::GameObject::Create("Director")->AddComponent<PreviewDirector>();
    }
    if (auto* camera = uiRoot.GetComponent<engine::UICamera>()) {
        camera->clearColor = engine::Color(0.12f, 0.14f, 0.18f);
    }

    auto* root = engine::GameObject::Create("Preview", &uiRoot);
    root->AddComponent<engine::Panel>();
    auto* dev = root->AddComponent<Dev>();
    // The stage is 340 high around y = -190, from -360 up to -20, where the rows' clip region
    // begins. Its negative depth keeps it behind the figures.
    Rect(root, "Stage", 0, -190, 1280, 340, engine::Color(0.22f, 0.26f, 0.22f), -5);
    auto* unit = engine::GameObject::Create("UnitPosition", root);
    unit->transform()->SetLocalPosition(kHeroAt);
    // The scale sits on the two anchor objects, so any view Dev puts under them is enlarged
    // without being touched itself.
    unit->transform()->SetLocalScale({kStageScale, kStageScale, 1});
    auto* target = engine::GameObject::Create("TargetPosition", root);
    target->transform()->SetLocalPosition(kMonsterAt);
    target->transform()->SetLocalScale({kStageScale, kStageScale, 1});
    auto* effects = engine::GameObject::Create("EffectPanel", root);
    // Missiles get a panel of their own, in front of the rows' panel at depth 1.
    effects->AddComponent<engine::Panel>()->SetDepth(5);
    dev->UnitPosition = unit;
    dev->TargetPosition = target;
    dev->EffectPanel = effects;
    // The rows have to be in place before Dev's Start, which lays them out once; a row added later
    // would show just its template.
    BuildRows(*dev, root);
    BuildControls(*dev, root);
    return dev;
}

}  // namespace devtools
