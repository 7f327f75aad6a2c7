/*
 * Builds the dungeon half of the village scene in code: it creates the objects, places them and
 * hands them to the controllers that drive them. The dungeon view gets its labels, bars, hit zones
 * and effects through its public fields, so each builder fills a part of the view, and
 * BuildDungeonScreen calls them in turn and returns the pieces other code needs. Positions are in
 * a space centred on the scene, where the dungeon covers y from -360 to 0. Buttons and tweens
 * reach their owners through Refs that are looked up at each call.
 */
#include "screens/dungeon/dungeon_screen_layout.h"

#include <string>

#include "battleview/drops/hero_fragment_banner.h"
#include "battleview/effects/drop_coin_animation.h"
#include "battleview/effects/effect_panel.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/panel.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_camera.h"
#include "game/town/dungeon_deco_model.h"
#include "game/town/dungeon_deco_types.h"
#include "screens/dungeon/dungeon_boss_book_button.h"
#include "screens/dungeon/dungeon_deco_view_controller.h"
#include "screens/dungeon/dungeon_hide_reward_view.h"
#include "screens/dungeon/dungeon_view_controller.h"
#include "screens/ranking/rank_banner_layout.h"
#include "ui/popup/dialog_layout.h"
#include "ui/text/label_text.h"
#include "ui/topbar/resource_panel.h"
#include "ui/topbar/top_bar_buffs.h"

namespace screens {

namespace {

constexpr const char* kAtlas = "Art/UI";
constexpr const char* kEffectsAtlas = "Art/Effects";
// The lower half of the 1280 x 720 scene.
constexpr float kHalfWidth = 640.0f;
constexpr float kHalfHeight = 360.0f;
// The unit layer: where the monster stands, and how large the units show.
constexpr engine::Vector3 kUnitsAt{380.0f, -200.0f, 0.0f};
constexpr float kUnitScale = 0.8f;
// The base depth the screen's own pictures and labels count from: decorations at 5, their charge
// bars at 6 and 7, the labels from 9 and the hero piece banner at 13 and 14. These order widgets,
// while the panel depths 11 to 13 below order whole panels.
constexpr int kDepth = 5;
// The hidden-reward banner: over the dungeon's own layers (its top bar is 12) and the menu (10),
// under every mode screen laid over the village (the world maps from 15, lobbies and battles above).
constexpr int kHiddenRewardDepth = 13;
constexpr float kPieceBannerShift = 280.0f;
constexpr int kPieceNameHeight = 64;
// The rank banner slides in at the dungeon half's top left, under the floor's labels.
constexpr engine::Vector3 kRankBannerAt{-440.0f, -128.0f, 0.0f};

// Leaves the picture at its parent's origin, so a caller that wants it elsewhere moves it
// afterwards. With either name null no sprite is set, which Area and the boss background use to
// get a plain rectangle.
engine::Sprite* Picture(engine::GameObject* parent, const std::string& name, const char* atlas,
                        const char* sprite, int width, int height, int depth) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* picture = object->AddComponent<engine::Sprite>();
    if (atlas != nullptr && sprite != nullptr) {
        picture->SetSprite(atlas, sprite);
    }
    picture->SetDimensions(width, height);
    picture->SetDepth(depth);
    return picture;
}

// An area without a picture: only its rectangle counts.
engine::Sprite* Area(engine::GameObject* parent, const std::string& name, int width, int height,
                     engine::Pivot pivot) {
    engine::Sprite* area = Picture(parent, name, nullptr, nullptr, width, height, 0);
    area->SetPivot(pivot);
    area->SetAlpha(0.0f);
    return area;
}

// The box is 14 higher than the font, so size 22 gets a height of 36. Callers without a key write
// the text themselves or hand the label to a controller.
engine::Label* Text(engine::GameObject* parent, const std::string& name, float x, float y, int width,
                    int fontSize, int depth, const std::string& key = {}) {
    ui::LabelSpec spec;
    spec.name = name;
    spec.x = x;
    spec.y = y;
    spec.width = width;
    spec.height = fontSize + 14;
    spec.fontSize = fontSize;
    spec.depth = depth;
    spec.textKey = key;
    engine::Label* label = ui::MakeLabel(parent, spec);
    label->SetEffect(engine::LabelEffect::Outline, engine::Color(0, 0, 0, 0.85f), 2);
    return label;
}

battleview::DropCoinAnimation* CoinShower(engine::GameObject* parent, const std::string& name, float x,
                                          float y) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0.0f});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->atlas = kEffectsAtlas;
    particles->sprite = "fx_coin";
    particles->depth = 40;
    // One shot of coins: 4 at once and then 30 a second for half a second, about 19 in all. A coin
    // thrown straight up at 140 climbs for 140 / 420 = 0.33 seconds, about 23 units, and is
    // falling again well before its life of at least 0.6 seconds ends. With playOnAwake off
    // nothing shows until the shower is played.
    particles->Settings() = {.duration = 0.5f,
                             .loop = false,
                             .rate = 30.0f,
                             .burst = 4,
                             .lifetimeMin = 0.6f,
                             .lifetimeMax = 0.9f,
                             .speedMin = 60.0f,
                             .speedMax = 140.0f,
                             .angleMin = 60.0f,
                             .angleMax = 120.0f,
                             .gravity = {0.0f, -420.0f},
                             .sizeStart = 22.0f,
                             .sizeEnd = 18.0f,
                             .playOnAwake = false};
    auto* coins = object->AddComponent<battleview::DropCoinAnimation>();
    coins->Particle = particles;
    return coins;
}

// Children of this layer are placed in unit space, which is scaled by 0.8 around (380, -200): a
// local height of 100 draws at -200 + 80 = -120. Whatever hangs on the screen object instead, such
// as the stun stars and the damage numbers, has to work out its place without that scale.
void BuildUnits(engine::GameObject* screen, DungeonViewController& view) {
    engine::GameObject* units = engine::GameObject::Create("Units", screen);
    units->transform()->SetLocalPosition(kUnitsAt);
    units->transform()->SetLocalScale({kUnitScale, kUnitScale, 1.0f});
    view.Units = units->transform();
    // The zone's origin is its near bottom corner; it reaches the zone's width to the left.
    engine::Sprite* zone =
        Area(units, "HeroBattleZone", static_cast<int>(game::DungeonViewPort::HeroZoneWidth),
             game::DungeonViewPort::HeroZoneHeight, engine::Pivot::BottomRight);
    zone->transform()->SetLocalPosition(
        {game::DungeonViewPort::HeroZoneNearX, game::DungeonViewPort::HeroZoneBottomY, 0.0f});
    view.HeroBattleZone = zone;
    // Stays at the layer's origin, so the monster's feet are at kUnitsAt itself.
    engine::GameObject* monster = engine::GameObject::Create("MonsterPosition", units);
    view.MonsterPositionTrans = monster->transform();
    // Hit zones from the feet up: legs, body, head.
    const int widths[] = {140, 170, 120};
    // The zones start at 20, 100 and 180 and are 70 high, which leaves gaps of 10 between them.
    // The head zone ends at 250, or -200 + 0.8 * 250 = 0 on the screen, just at the dungeon's top
    // edge. The order in Hitzones is the order of the heights, so index 0 is the legs.
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* hit =
            Area(monster, "Hitzone" + std::to_string(i), widths[i], 70, engine::Pivot::Bottom);
        hit->transform()->SetLocalPosition({0.0f, 20.0f + 80.0f * static_cast<float>(i), 0.0f});
        view.Hitzones.emplace_back(hit);
    }
}

// Prepares the three looks of a boss fight in their resting state: the red background is there but
// fully transparent, and the "BOSS" sign and the stun stars are inactive. The view receives the
// tween and the two objects and decides when they show.
void BuildBossLook(engine::GameObject* screen, DungeonViewController& view) {
    engine::Sprite* bossBG = Picture(screen, "BossBG", nullptr, nullptr, 1280, 360, 1);
    // A height of 360 centred at -180 covers y from -360 to 0, the dungeon half and nothing above
    // it.
    bossBG->transform()->SetLocalPosition({0.0f, -kHalfHeight / 2.0f, 0.0f});
    // The alpha of 0 equals the tween's start value, so the background does not jump when the
    // tween is first enabled.
    bossBG->SetColor(engine::Color(0.55f, 0.05f, 0.08f, 0.0f));
    auto* tween = bossBG->gameObject()->AddComponent<engine::TweenAlpha>();
    tween->from = 0.0f;
    tween->to = 0.35f;
    tween->duration = 0.6f;
    // The fade follows game time, so it stands still while the time scale is 0, as in the
    // village's editing states.
    tween->ignoreTimeScale = false;
    tween->SetEnabled(false);
    view.BossBG = tween;
    engine::GameObject* effect = engine::GameObject::Create("BossBattleEffect", screen);
    effect->transform()->SetLocalPosition({kUnitsAt.x, -40.0f, 0.0f});
    engine::Label* boss = Text(effect, "Label", 0.0f, 0.0f, 240, 34, kDepth + 6);
    boss->SetColor(engine::Color(1.0f, 0.35f, 0.3f));
    // Fixed text, set directly and not through a text key.
    boss->SetText("BOSS");
    effect->SetActive(false);
    view.BossBattleEffect = effect;
    engine::GameObject* stun = engine::GameObject::Create("StunEffect", screen);
    // 190 above the feet is y = -10 on the screen, inside the head zone, which spans -56 to 0
    // there.
    stun->transform()->SetLocalPosition({kUnitsAt.x, kUnitsAt.y + 190.0f, 0.0f});
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* star =
            Picture(stun, "Star" + std::to_string(i), kEffectsAtlas, "fx_star", 26, 26, kDepth + 6);
        // The stars stand at x -30, 0 and 30, the middle one 10 higher, which makes a shallow arc.
        star->transform()->SetLocalPosition(
            {-30.0f + 30.0f * static_cast<float>(i), (i == 1) ? 10.0f : 0.0f, 0.0f});
    }
    stun->SetActive(false);
    view.StunEffect = stun;
}

// Fills the view's text fields, its time bar and its repeat button. The view must exist already,
// since the bar's width is read from it.
void BuildLabels(engine::GameObject* screen, DungeonViewController& view) {
    view.Floor = Text(screen, "Floor", -460.0f, -30.0f, 340, 32, kDepth + 4);
    view.TouchGoldAmount = Text(screen, "TouchGoldAmount", -460.0f, -72.0f, 340, 22, kDepth + 4);
    view.RemainTime = Text(screen, "RemainTime", kUnitsAt.x, -22.0f, 200, 22, kDepth + 5);
    // What the bar counts, beside it; it shows and hides with the time.
    Text(view.RemainTime->gameObject(), "Caption", -275.0f, -26.0f, 330, 28, kDepth + 5, "RemainTimeCaption")
        ->alignment = engine::LabelAlignment::Right;
    // The frame is 6 wider and 4 higher than the bar, which shows a border of 3 at the sides and 2
    // above and below.
    engine::Sprite* frame = Picture(screen, "RemainTimeFrame", kAtlas, "ui_hp_frame",
                                    view.RemainTimeBarWidth + 6, 14, kDepth + 3);
    frame->transform()->SetLocalPosition({kUnitsAt.x, -48.0f, 0.0f});
    frame->type = engine::SpriteType::Sliced;
    engine::Sprite* bar =
        Picture(screen, "RemainTimeProgress", kAtlas, "ui_hp_blue", view.RemainTimeBarWidth, 10, kDepth + 4);
    bar->type = engine::SpriteType::Sliced;
    // With the pivot at the left the bar keeps its left end when its width changes. It is
    // therefore placed half a width left of the frame's centre: a width of 200 would put that end
    // at 380 - 100 = 280.
    bar->SetPivot(engine::Pivot::Left);
    bar->transform()->SetLocalPosition(
        {kUnitsAt.x - static_cast<float>(view.RemainTimeBarWidth) / 2.0f, -48.0f, 0.0f});
    view.RemainTimeProgress = bar;
    // Comes after the label and the bar have been handed over, so the view hides what it now
    // holds.
    view.SetRemainTimeVisible(false);
    // The callback keeps a Ref and not the bare pointer, and a press does nothing when the Ref no
    // longer yields a view.
    engine::Ref<DungeonViewController> owner(&view);
    ui::ZrButton* repeat = ui::dialog::Button(
        screen, "RepeatButton", "button_yellow", "", -460.0f, -122.0f,
        [owner] {
            if (DungeonViewController* target = owner.Get()) {
                target->ExitRepeatMode();
            }
        },
        "ExitRepeatMode");
    view.RepeatButton = repeat->gameObject();
    // Relies on the dialog button having a child named "Label" that carries the label. The result
    // of Find is used unchecked, so a renamed child would fail here while the screen is built.
    view.RepeatButtonLabel = repeat->transform()->Find("Label")->gameObject()->GetComponent<engine::Label>();
    repeat->gameObject()->SetActive(false);
}

// The glow, the button and the caption share one holder at the lower right. The caption is shifted
// 50 to the left because of the scene's edge: 280 wide and centred on 540 it would reach 680, past
// the edge at 640, while from 490 it ends at 630. The glow is left active here; the component's
// Start switches it off.
DungeonBossBookButton* BuildBookButton(engine::GameObject* screen) {
    auto* object = engine::GameObject::Create("BossBookButton", screen);
    object->transform()->SetLocalPosition({540.0f, -320.0f, 0.0f});
    auto* book = object->AddComponent<DungeonBossBookButton>();
    engine::Sprite* glow =
        Picture(object, "BossEnabledEffect", kEffectsAtlas, "fx_ring", 170, 70, kDepth + 5);
    glow->SetColor(engine::Color(1.0f, 0.85f, 0.3f, 0.8f));
    engine::Ref<DungeonBossBookButton> owner(book);
    ui::ZrButton* button = ui::dialog::Button(
        object, "Button", "button_red", "", 0.0f, 0.0f,
        [owner] {
            if (DungeonBossBookButton* target = owner.Get()) {
                target->BookChanged();
            }
        },
        "BookChanged");
    book->RemainTime = button->transform()->Find("Label")->gameObject()->GetComponent<engine::Label>();
    // What the button books, above it.
    Text(object, "Caption", -50.0f, 60.0f, 280, 28, kDepth + 6, "BossBookCaption");
    // This is the button a boss stage disables and enables again, so it has to be the one that
    // calls BookChanged.
    book->Collider = button;
    book->BossEnabledEffect = glow->gameObject();
    return book;
}

// Creates the decorations in type order, because the controller finds both the pictures and the
// charge bars by type number. The bar list stays aligned only while the types without a bar come
// last: skipping one in the middle would shift the later bars to the wrong decoration.
DungenDecoViewController* BuildDecorations(engine::GameObject* screen) {
    auto* object = engine::GameObject::Create("DungeonDeco", screen);
    auto* decos = object->AddComponent<DungenDecoViewController>();
    for (int32_t type = 0; type < game::DungeonDecoModel::NumberOfTypes; ++type) {
        const auto deco = static_cast<game::DungeonDecoTypes>(type);
        // Along the back wall of the dungeon, behind the heroes.
        const float x = -600.0f + 66.0f * static_cast<float>(type);
        const float y = -150.0f + ((type % 2 == 0) ? 0.0f : 24.0f);
        // The pictures are 60 wide at steps of 66, so 6 stays free between neighbours, and odd
        // types stand 24 higher than even ones. Type 0 is at (-600, -150), type 1 at (-534, -126)
        // and type 13 at (258, -126).
        engine::Sprite* picture = Picture(object, "Deco" + std::to_string(type), kAtlas,
                                          game::DungeonDecoModel::SpriteName(deco).c_str(), 60, 60, kDepth);
        picture->transform()->SetLocalPosition({x, y, 0.0f});
        // Hidden until CheckDecos finds the decoration bought; the frame and the bar are children
        // and go with it.
        picture->gameObject()->SetActive(false);
        decos->Decos.emplace_back(picture->gameObject());
        if (type >= static_cast<int32_t>(game::DungeonDecoTypes::SoulShrine)) {
            continue;
        }
        // The charge bar under the decoration; its scale shrinks from the left edge.
        engine::Sprite* frame =
            Picture(picture->gameObject(), "ChargeFrame", kAtlas, "ui_hp_frame", 54, 10, kDepth + 1);
        frame->type = engine::SpriteType::Sliced;
        frame->transform()->SetLocalPosition({0.0f, -36.0f, 0.0f});
        // The controller scales this holder and not the bar. The bar's left edge lies on the
        // holder's origin, so it shrinks towards -25: at a progress of 0.4 the scale is 0.6 and
        // the 50 wide bar covers -25 to 5, inside a frame that spans -27 to 27.
        auto* barRoot = engine::GameObject::Create("NeedTimeProgress", picture->gameObject());
        barRoot->transform()->SetLocalPosition({-25.0f, -36.0f, 0.0f});
        engine::Sprite* bar = Picture(barRoot, "Bar", kAtlas, "ui_hp_blue", 50, 6, kDepth + 2);
        bar->type = engine::SpriteType::Sliced;
        bar->SetPivot(engine::Pivot::Left);
        decos->NeedTimeProgress.emplace_back(barRoot->transform());
    }
    return decos;
}

// The component sits on the outer object and only the child panel is switched on and off, so the
// view stays active, and its Start runs, while the banner is hidden.
DungeonHideRewardView* BuildHiddenRewardBanner(engine::GameObject* screen) {
    auto* object = engine::GameObject::Create("DungeonHideRewardView", screen);
    auto* banner = object->AddComponent<DungeonHideRewardView>();
    auto* panel = engine::GameObject::Create("Panel", object);
    auto* panelDepth = panel->AddComponent<engine::Panel>();
    panelDepth->SetDepth(kHiddenRewardDepth);
    engine::Sprite* frame = Picture(panel, "Frame", kAtlas, "panel", 560, 120, 1);
    frame->type = engine::SpriteType::Sliced;
    Text(panel, "Title", 0.0f, 36.0f, 520, 24, 3, "HiddenRewardTitle")
        ->SetColor(engine::Color(0.2f, 0.16f, 0.14f));
    struct Entry {
        const char* name;
        const char* icon;
    };
    // The order has to match the assignment of labels[0] to labels[3] at the end of the function;
    // an entry moved here alone would show its amount beside the wrong icon.
    const Entry entries[] = {{"Gold", "Gold"},
                             {"Piece", "ui_hero_tier_2"},
                             {"Key", "ui_tower_key"},
                             {"Ticket", "ui_worldraid_ticket"}};
    engine::Label* labels[4] = {};
    for (int i = 0; i < 4; ++i) {
        // The columns are 130 apart, at -210, -80, 50 and 180, each with its icon 34 left of the
        // column and its amount 22 right of it.
        const float x = -210.0f + 130.0f * static_cast<float>(i);
        engine::Sprite* icon =
            Picture(panel, std::string(entries[i].name) + "Icon", kAtlas, entries[i].icon, 36, 36, 2);
        icon->transform()->SetLocalPosition({x - 34.0f, -14.0f, 0.0f});
        labels[i] = Text(panel, entries[i].name, x + 22.0f, -14.0f, 90, 22, 3);
    }
    engine::Ref<DungeonHideRewardView> owner(banner);
    ui::dialog::Button(
        panel, "CloseButton", "button_gray", "Close", 220.0f, 30.0f,
        [owner] {
            if (DungeonHideRewardView* target = owner.Get()) {
                target->OnTouchClose();
            }
        },
        "OnTouchClose")
        ->transform()
        ->SetLocalScale({0.6f, 0.6f, 1.0f});
    // Slides down from above the dungeon half to its top.
    auto* tween = panel->AddComponent<engine::TweenPosition>();
    // The frame is 120 high and hangs on the panel's centre, so at 120 it covers y 60 to 180,
    // clear of the dungeon's top edge at 0, and at -90 it covers -150 to -30.
    tween->from = {-260.0f, 120.0f, 0.0f};
    tween->to = {-260.0f, -90.0f, 0.0f};
    tween->duration = 0.4f;
    tween->method = engine::Easing::EaseOut;
    tween->SetEnabled(false);
    // Runs after the slide in as well as after the slide out; the view tells the two apart.
    tween->onFinished.Set([owner] {
        if (DungeonHideRewardView* target = owner.Get()) {
            target->TweenFinished();
        }
    });
    // Parks the panel at the tween's start, where DoShow also puts it before each slide.
    panel->transform()->SetLocalPosition(tween->from);
    banner->Tween = tween;
    banner->Panel = panel;
    banner->Gold = labels[0];
    banner->Piece = labels[1];
    banner->Key = labels[2];
    banner->Ticket = labels[3];
    return banner;
}

// The holder stands still and carries the component, while the tween moves its child BG with the
// frame, the name and the guide on it. BG gets no place of its own here: until it is moved it lies
// at the holder's origin, at y = -620 and so below the scene's lower edge at -360.
battleview::HeroPieceDrop* BuildPieceBanner(engine::GameObject* screen) {
    auto* object = engine::GameObject::Create("HeroPieceDrop", screen);
    // The banner's place (140, 560) is in this holder's space: the dungeon half's top, right of
    // the floor's labels and the repeat button, which it would otherwise cover.
    object->transform()->SetLocalPosition(
        {-kHalfWidth + kPieceBannerShift, -kHalfHeight - 560.0f + 300.0f, 0.0f});
    auto* drop = object->AddComponent<battleview::HeroPieceDrop>();
    auto* bg = engine::GameObject::Create("BG", object);
    engine::Sprite* frame = Picture(bg, "Frame", kAtlas, "panel", 260, 110, kDepth + 8);
    frame->type = engine::SpriteType::Sliced;
    frame->transform()->SetLocalPosition({60.0f, 0.0f, 0.0f});
    // A child of BG, so the point it marks travels with the banner during the slide.
    auto* guide = engine::GameObject::Create("PositionGuide", bg);
    guide->transform()->SetLocalPosition({0.0f, -50.0f, 0.0f});
    // Room for a long name on two lines, at a size the screen's scale leaves readable.
    engine::Label* name = Text(bg, "Name", 95.0f, 14.0f, 180, 28, kDepth + 9);
    // Replaces the 28 + 14 = 42 that Text gives a one-line label.
    name->SetHeight(kPieceNameHeight);
    auto* tween = bg->AddComponent<engine::TweenPosition>();
    // In the holder's space, which starts at (-360, -620) on the screen. The banner therefore
    // slides from (-520, -60) to (-220, -60).
    tween->from = {-160.0f, 560.0f, 0.0f};
    tween->to = {140.0f, 560.0f, 0.0f};
    tween->duration = 0.35f;
    tween->method = engine::Easing::EaseOut;
    // The slide follows game time and stops with it.
    tween->ignoreTimeScale = false;
    tween->SetEnabled(false);
    engine::Ref<battleview::HeroPieceDrop> owner(drop);
    tween->onFinished.Set([owner] {
        if (battleview::HeroPieceDrop* target = owner.Get()) {
            target->TweenFinished();
        }
    });
    drop->AppearTween = tween;
    drop->PositionGuide = guide->transform();
    drop->BG = bg;
    drop->Name = name;
    return drop;
}

}  // namespace

DungeonScreen BuildDungeonScreen(engine::GameObject* sceneRoot) {
    // The coin showers and the stun stars draw from the effects atlas before any battle effect
    // has loaded it.
    engine::SkeletonAtlas(kEffectsAtlas);
    DungeonScreen built;
    auto* screen = engine::GameObject::Create("DungeonScreen", sceneRoot);
    built.root = screen;
    // The view's own space is its touch area, fitted over the dungeon half.
    auto* viewObject = engine::GameObject::Create("DungeonView", sceneRoot);
    // The view's origin goes to the lower right corner of the scene, and its touch area reaches
    // left to kTouchLeft and up to kTouchTop. The scale stretches that area over 1280 by 360;
    // kTouchLeft has to be negative, or the x scale would turn the area round. A kTouchLeft of
    // -800 would give 1280 / 800 = 1.6.
    viewObject->transform()->SetLocalPosition({kHalfWidth, -kHalfHeight, 0.0f});
    viewObject->transform()->SetLocalScale({2.0f * kHalfWidth / -DungeonViewController::kTouchLeft,
                                            kHalfHeight / DungeonViewController::kTouchTop, 1.0f});
    DungeonViewController* view = viewObject->AddComponent<DungeonViewController>();
    built.view = view;
    // The camera is taken from the scene root itself, so the root has to carry the component
    // before this runs.
    view->mCamera = sceneRoot->GetComponent<engine::UICamera>();

    BuildBossLook(screen, *view);
    built.decorations = BuildDecorations(screen);
    view->DungeonDeco = built.decorations;
    BuildUnits(screen, *view);
    auto* effects = engine::GameObject::Create("EffectPanel", screen);
    // Panel depth 11 keeps the effects and damage numbers under the top bar at 12 and the
    // hidden-reward banner at 13.
    effects->AddComponent<engine::Panel>()->SetDepth(11);
    view->EffectPanelView = effects->AddComponent<battleview::EffectPanel>();
    auto* numbers = engine::GameObject::Create("DungeonDamageEffectPosition", effects);
    // Damage numbers start at (380, -40), level with the "BOSS" sign. The point is given in screen
    // units because the effect panel is not part of the scaled unit layer.
    numbers->transform()->SetLocalPosition({kUnitsAt.x, kUnitsAt.y + 160.0f, 0.0f});
    view->DungeonDamageEffectPositionTrans = numbers->transform();
    BuildLabels(screen, *view);
    // Two separate showers, 100 apart, so coins from touches and coins from a buff can fall at the
    // same time.
    view->DropCoinEffectTouch = CoinShower(screen, "DropCoinEffectTouch", -300.0f, -20.0f);
    view->DropCoinEffectBuff = CoinShower(screen, "DropCoinEffectBuff", -200.0f, -20.0f);
    built.bookButton = BuildBookButton(screen);
    view->BossBookButton = built.bookButton;
    built.hiddenReward = BuildHiddenRewardBanner(screen);
    built.pieceDrop = BuildPieceBanner(screen);
    built.rankBanner = BuildDungeonRankBanner(screen, kRankBannerAt.x, kRankBannerAt.y);

    // The top bar and the dungeon view hang on the scene root and not on the screen object, so
    // switching built.root off leaves both active.
    auto* top = engine::GameObject::Create("TopBar", sceneRoot);
    top->AddComponent<engine::Panel>()->SetDepth(12);
    built.resources = ui::ResourcePanel::Build(top);
    built.resources->transform()->SetLocalPosition({120.0f, 330.0f, 0.0f});
    built.buffs = ui::TopBarBuffs::Build(top);
    built.buffs->transform()->SetLocalPosition({-600.0f, 250.0f, 0.0f});
    return built;
}

}  // namespace screens
