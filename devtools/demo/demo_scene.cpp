/*
 * Builds a sample screen that exercises the UI widgets: a scrolling list in five languages, a
 * column of controls and a modal popup. BuildDemoScene fills a DemoScene with pointers to the
 * objects it makes, and the builders run in a fixed order because each copies pointers that
 * earlier steps have set. Tap handlers report to a shared status label. OpenPopup and ClosePopup
 * play the popup's two tweens forward and in reverse, and closing hides the popup once its fade
 * has finished.
 */
#include "devtools/demo/demo_scene.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/core/random.h"
#include "engine/render/font_library.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/render_texture_camera.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_camera.h"

namespace devtools::demo {

using namespace engine;

namespace {

// One language's sample texts. The code also forms names: "Flag" plus the code picks the row's
// sprite, and "Line" plus the code names the popup's label.
struct Language {
    const char* code;
    CjkFace face;
    // Takes the row number in its {}. It is parsed at run time, so a malformed string fails when
    // the list is built and not at compile time.
    const char* rowFormat;
    const char* popupLine;
};

// Chinese and Japanese share code points whose shapes differ by region, so each has its own face;
// English borrows the Korean one. In the popup texts [FFD700] starts a colour and [-] ends it.
constexpr std::array<Language, 5> kLanguages{{
    {"EN", CjkFace::Korean, "Row {}: the heroes march into the dungeon.",
     "You earned [FFD700]1,000 gold[-]!"},
    {"KO", CjkFace::Korean, "{}번 줄: 용사들이 던전으로 향합니다.", "[FFD700]1,000 골드[-]를 얻었습니다!"},
    {"JA", CjkFace::Japanese, "{}行目：勇者たちはダンジョンへ向かう。",
     "[FFD700]1,000ゴールド[-]を手に入れた！"},
    {"SC", CjkFace::SimplifiedChinese, "第{}行：勇者们向地下城进发。", "获得了[FFD700]1,000金币[-]！"},
    {"TC", CjkFace::TraditionalChinese, "第{}行：勇者們向地下城進發。", "獲得了[FFD700]1,000金幣[-]！"},
}};

// The position is relative to the parent. No sprite image is chosen here, so a caller that wants
// one, like the list's flags, sets it afterwards.
Sprite* MakeRect(GameObject* parent, const std::string& name, float x, float y, int w, int h, Color color,
                 int depth) {
    auto* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* sprite = object->AddComponent<Sprite>();
    sprite->SetDimensions(w, h);
    sprite->SetColor(color);
    sprite->SetDepth(depth);
    return sprite;
}

Label* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, float x, float y,
                 int w, int h, int size, int depth, Pivot pivot = Pivot::Center,
                 const std::string& font = "Default") {
    auto* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* label = object->AddComponent<Label>();
    // The pivot decides which point of the box sits at x, y. With Pivot::Left, x is the left edge,
    // as the list rows and the header title rely on.
    label->SetPivot(pivot);
    label->SetDimensions(w, h);
    label->SetDepth(depth);
    label->SetFont(font);
    label->SetFontSize(size);
    label->SetText(text);
    return label;
}

Button* MakeButton(GameObject* parent, const std::string& name, const std::string& text, float x, float y,
                   int w, int h, Color color) {
    // The face has depth 2 and the caption 3, so the text draws over it. The caption is 16
    // narrower and 8 lower than the face, leaving a margin of 8 at the sides and 4 above and
    // below.
    Sprite* face = MakeRect(parent, name, x, y, w, h, color, 2);
    // The collider is added before ResizeCollider, so that call has one to fit to the face.
    face->gameObject()->AddComponent<BoxCollider>();
    face->autoResizeBoxCollider = true;
    face->ResizeCollider();
    Label* caption = MakeLabel(face->gameObject(), "Label", text, 0, 0, w - 16, h - 8, 24, 3);
    caption->SetEffect(LabelEffect::Outline, Color(0, 0, 0, 1), 1);
    // The button comes back without a handler; the caller adds its own to onClick.
    return face->gameObject()->AddComponent<Button>();
}

// Needs scene.status to be set, because the row handlers copy it, and sets scene.list for
// BuildControls. With zero rows the frame and the scroll bar are still made.
void BuildList(DemoScene& scene, GameObject* root, int rows) {
    constexpr float kViewX = -300;
    constexpr float kViewY = -40;
    constexpr int kViewW = 560;
    constexpr int kViewH = 540;
    constexpr int kRowH = 54;

    MakeRect(root, "ListFrame", kViewX, kViewY, kViewW + 12, kViewH + 12, Color(0.25f, 0.3f, 0.45f), 0);
    auto* view = GameObject::Create("List", root);
    view->transform()->SetLocalPosition({kViewX, kViewY, 0});
    auto* panel = view->AddComponent<Panel>();
    panel->SetDepth(1);
    panel->clipping = Clipping::SoftClip;
    // The region is centred on the view and shows 540 / 54 = 10 rows at a time.
    panel->baseClipRegion = {0, 0, static_cast<float>(kViewW), static_cast<float>(kViewH)};
    auto* list = view->AddComponent<ScrollView>();
    list->movement = ScrollView::Movement::Vertical;

    for (int i = 0; i < rows; ++i) {
        // The languages take turns: rows 1 and 6 are English, rows 2 and 7 Korean.
        const Language& language = kLanguages[i % kLanguages.size()];
        // y points up, so rows go down from the top edge: the first is centred at 270 - 27 = 243,
        // the tenth at -243, and the eleventh at -297, below the visible part.
        float y = kViewH * 0.5f - kRowH * 0.5f - static_cast<float>(kRowH * i);
        Color shade = i % 2 == 0 ? Color(0.16f, 0.19f, 0.28f) : Color(0.2f, 0.23f, 0.34f);
        // Each row is 4 lower than its pitch, which leaves a thin gap between rows. Padding the
        // number to four digits keeps the names in order when sorted as text.
        Sprite* row = MakeRect(view, fmt::format("Row{:04}", i + 1), 0, y, kViewW - 8, kRowH - 4, shade, 1);
        row->gameObject()->AddComponent<BoxCollider>();
        row->autoResizeBoxCollider = true;
        row->ResizeCollider();
        // A row carries both this and a Button, so the same surface serves to drag the list and to
        // be tapped.
        row->gameObject()->AddComponent<DragScrollView>();
        auto* pick = row->gameObject()->AddComponent<Button>();
        Label* status = scene.status;
        // The handler outlives this loop, so it captures its own copy of the name, and the label
        // pointer instead of the scene reference.
        std::string name = row->gameObject()->Name();
        pick->onClick.Add([status, name] { status->SetText("Tapped " + name); }, "OnRowTapped");

        // The flag spans -266 to -226 and the text starts at -216, so they stay 10 apart.
        Sprite* icon = MakeRect(row->gameObject(), "Flag", -kViewW * 0.5f + 34, 0, 40, 40, Color::White(), 2);
        icon->SetSprite("Flags", std::string("Flag") + language.code);
        // The format string is picked from the table by index, so fmt::runtime is needed to skip
        // the compile-time check. The number is i + 1, matching the row's name.
        Label* text = MakeLabel(row->gameObject(), "Text",
                                fmt::format(fmt::runtime(language.rowFormat), i + 1), -kViewW * 0.5f + 64, 0,
                                kViewW - 84, kRowH - 8, 22, 3, Pivot::Left, CjkFontName(language.face));
        text->overflow = Overflow::ShrinkContent;
    }

    // The scroll bar right of the list.
    Sprite* track = MakeRect(root, "ScrollTrack", kViewX + kViewW * 0.5f + 18, kViewY, 10, kViewH,
                             Color(0.1f, 0.1f, 0.15f), 2);
    // The thumb is a child of the track, so its position is relative to the track's centre.
    Sprite* thumb = MakeRect(track->gameObject(), "Thumb", 0, 0, 10, 40, Color(0.6f, 0.7f, 0.9f), 3);
    auto* bar = track->gameObject()->AddComponent<ScrollBar>();
    bar->background = track;
    bar->foreground = thumb;
    list->verticalScrollBar = bar;
    list->showScrollBars = ScrollView::ShowCondition::Always;
    // Comes after the rows are made and the bar is attached, so that the bar can reflect the full
    // list.
    list->UpdateScrollbars(true);
    scene.list = list;
}

void BuildControls(DemoScene& scene, GameObject* root) {
    constexpr float kX = 330;
    Button* open = MakeButton(root, "OpenPopup", "Open popup", kX, 200, 300, 64, Color(0.2f, 0.55f, 0.3f));
    // The handler keeps a copy because the scene passed in is a local of BuildDemoScene. The copy
    // already holds the popup and the status label, which is what OpenPopup uses; scene.sound is
    // set later and is not in it.
    DemoScene copy = scene;
    open->onClick.Add([copy] { copy.OpenPopup(); }, "OpenPopup");

    Button* end =
        MakeButton(root, "ScrollToEnd", "Scroll to the end", kX, 120, 300, 64, Color(0.3f, 0.35f, 0.6f));
    ScrollView* list = scene.list;
    end->onClick.Add(
        [list] {
            // 0 and 1 are the horizontal and vertical positions, so 1 is the bottom of the list.
            // The scroll bar is then updated to match.
            list->SetDragAmount(0, 1, false);
            list->UpdateScrollbars(false);
        },
        "ScrollToEnd");

    // A check box: a box with a mark that shows while it is on.
    Sprite* box = MakeRect(root, "Sound", kX - 120, 40, 40, 40, Color(0.85f, 0.85f, 0.9f), 2);
    box->gameObject()->AddComponent<BoxCollider>();
    box->autoResizeBoxCollider = true;
    box->ResizeCollider();
    Sprite* mark = MakeRect(box->gameObject(), "Mark", 0, 0, 26, 26, Color(0.15f, 0.6f, 0.25f), 3);
    auto* sound = box->gameObject()->AddComponent<Toggle>();
    sound->activeSprite = mark;
    // The starting state and the state set right after it agree, so the mark shows from the
    // beginning.
    sound->startsActive = true;
    sound->Set(true, false);
    MakeLabel(root, "SoundLabel", "Sound  사운드  サウンド", kX - 85, 40, 260, 40, 22, 2, Pivot::Left);
    scene.sound = sound;

    // Tabs: toggles of one group.
    const char* tabs[3] = {"Heroes", "Items", "Shop"};
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at 230, 330 and 430; a width of 94 leaves gaps of 6.
        Sprite* tab = MakeRect(root, std::string("Tab") + tabs[i], kX - 100 + 100.0f * i, -40, 94, 50,
                               Color(0.35f, 0.3f, 0.25f), 2);
        tab->gameObject()->AddComponent<BoxCollider>();
        tab->autoResizeBoxCollider = true;
        tab->ResizeCollider();
        Sprite* lit = MakeRect(tab->gameObject(), "Lit", 0, -21, 90, 6, Color(1, 0.8f, 0.2f), 3);
        MakeLabel(tab->gameObject(), "Label", tabs[i], 0, 3, 90, 40, 20, 4);
        auto* toggle = tab->gameObject()->AddComponent<Toggle>();
        // The shared group number ties the three tabs together, so turning one on turns the others
        // off. The check box above is given no group and stays independent.
        toggle->group = 1;
        toggle->activeSprite = lit;
        // The first tab starts on. Its handler is added further down, so this call cannot
        // overwrite the status text.
        toggle->Set(i == 0, false);
        Label* status = scene.status;
        std::string name = tabs[i];
        // Only a tab that is now on reports itself; one being switched off leaves the text alone.
        toggle->onChange.Add([toggle, status, name] {
            if (toggle->Value()) {
                status->SetText("Tab: " + name);
            }
        });
    }

    // An off-screen camera draws a spinning shape; a texture widget shows it.
    auto* stage = GameObject::Create("PictureStage", root);
    // Far to the right of the 1280-wide layout, so the main view does not show the shape directly.
    stage->transform()->SetLocalPosition({2000, 0, 0});
    auto* camera = stage->AddComponent<RenderTextureCamera>();
    // The same size as the picture below, so the image is shown without scaling.
    camera->width = 160;
    camera->height = 120;
    camera->clearColor = Color(0.05f, 0.05f, 0.1f, 1);
    Sprite* shape = MakeRect(stage, "Spinner", 0, 0, 60, 60, Color(0.9f, 0.4f, 0.2f), 0);
    auto* spin = shape->gameObject()->AddComponent<TweenRotation>();
    // 0 and 360 degrees look the same, so the loop restarts without a visible jump, once every two
    // seconds.
    spin->from = {0, 0, 0};
    spin->to = {0, 0, 360};
    spin->duration = 2.0f;
    spin->style = Tweener::Style::Loop;
    shape->transform()->SetLocalEulerAngles({0, 0, 20});
    auto* picture = GameObject::Create("Picture", root)->AddComponent<TextureWidget>();
    picture->transform()->SetLocalPosition({kX, -170, 0});
    picture->SetRenderTexture(camera);
    picture->SetDimensions(160, 120);
    picture->SetDepth(2);

    // Sparkles over everything else on the effects layer.
    SortingLayers::Add("Effects", 10);
    auto* sparkles = GameObject::Create("Sparkles", root);
    sparkles->transform()->SetLocalPosition({kX, -280, 0});
    auto* particles = sparkles->AddComponent<ParticleSystem>();
    // The name has to match the layer added just above.
    particles->SetSortingLayerName("Effects");
    // A reference, so the assignments below change the particle system's own settings.
    ParticleSettings& s = particles->Settings();
    s.rate = 30;
    s.burst = 20;
    s.speedMin = 40;
    s.speedMax = 120;
    s.angleMin = 30;
    s.angleMax = 150;
    s.gravity = {0, -60};
    s.colorStart = Color(1, 0.9f, 0.4f, 1);
    // Alpha falls from 1 to 0 while the size shrinks from 10 to 2, so particles fade away instead
    // of vanishing abruptly.
    s.colorEnd = Color(1, 0.4f, 0.1f, 0);
    s.sizeStart = 10;
    s.sizeEnd = 2;
    particles->Stop(true);
    particles->Play();
}

void BuildPopup(DemoScene& scene, GameObject* root) {
    auto* popup = GameObject::Create("Popup", root);
    // Stored before the OK button's handler copies the scene further down; that copy needs the
    // pointer.
    scene.popup = popup;
    auto* panel = popup->AddComponent<Panel>();
    // Above the list's panel, which has depth 1.
    panel->SetDepth(10);
    panel->renderQueue = RenderQueue::StartAt;
    panel->startingRenderQueue = 3501;
    // Covers the whole screen beneath the window, dimming what lies behind. Its collider takes the
    // taps, so the controls underneath do not react while the popup is open.
    Sprite* blocker = MakeRect(popup, "Blocker", 0, 0, 1280, 720, Color(0, 0, 0, 0.6f), 0);
    blocker->SetAnchor(root->transform());
    blocker->gameObject()->AddComponent<BoxCollider>();
    blocker->autoResizeBoxCollider = true;
    blocker->ResizeCollider();

    // The window is an object of its own so that the scale tween moves it alone; the fade sits on
    // the popup and covers the blocker as well.
    auto* content = GameObject::Create("Window", popup);
    MakeRect(content, "Frame", 0, 0, 620, 420, Color(0.85f, 0.75f, 0.55f), 1);
    MakeRect(content, "Inner", 0, -20, 596, 356, Color(0.97f, 0.94f, 0.86f), 2);
    Label* title = MakeLabel(content, "Title", "Reward  보상  報酬  奖励  獎勵", 0, 180, 580, 40, 28, 3);
    title->SetColor(Color(0.2f, 0.15f, 0.1f));
    // The five lines sit at 125, 80, 35, -10 and -55. The last ends at -75, clear of the OK
    // button, whose top is at -120; a sixth language would reach it.
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        Label* line = MakeLabel(content, std::string("Line") + kLanguages[i].code,
                                std::string("[2A2424]") + kLanguages[i].popupLine, 0,
                                125.0f - 45.0f * static_cast<float>(i), 560, 40, 24, 3, Pivot::Center,
                                CjkFontName(kLanguages[i].face));
        // The text sets its colours through its own tags, so the label's colour stays a neutral
        // white.
        line->SetColor(Color::White());
    }
    Button* ok = MakeButton(content, "OkButton", "OK", 0, -150, 200, 60, Color(0.25f, 0.5f, 0.8f));
    DemoScene copy = scene;
    ok->onClick.Add([copy] { copy.ClosePopup(); }, "ClosePopup");

    auto* scale = content->AddComponent<TweenScale>();
    scale->from = {0.8f, 0.8f, 0.8f};
    scale->to = {1, 1, 1};
    scale->duration = 0.3f;
    // Both tweens start disabled, so nothing plays until OpenPopup starts them.
    scale->SetEnabled(false);
    auto* fade = popup->AddComponent<TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = 0.3f;
    fade->SetEnabled(false);
    popup->SetActive(false);
}

}  // namespace

// Const because it changes the objects pointed to and not the scene itself, which lets the
// handlers call it on their captured copies.
void DemoScene::OpenPopup() const {
    popup->SetActive(true);
    // The name must match the child made in BuildPopup, here and in ClosePopup.
    auto* scale = popup->transform()->Find("Window")->GetComponent<TweenScale>();
    auto* fade = popup->GetComponent<TweenAlpha>();
    // Removes the handler left by an earlier ClosePopup. Otherwise the end of the opening fade
    // would hide the popup again.
    fade->onFinished.Clear();
    for (Tweener* t : {static_cast<Tweener*>(scale), static_cast<Tweener*>(fade)}) {
        // Both tweens go back to their start, so a popup reopened halfway through closing begins
        // small and transparent.
        t->SetTweenFactor(0);
        t->ResetToBeginning();
        t->PlayForward();
    }
    status->SetText("Popup opened");
}

void DemoScene::ClosePopup() const {
    auto* scale = popup->transform()->Find("Window")->GetComponent<TweenScale>();
    auto* fade = popup->GetComponent<TweenAlpha>();
    // Local copies let the handler capture plain pointers instead of this, whose DemoScene may be
    // gone by the time the fade ends.
    GameObject* target = popup;
    Label* label = status;
    // Hiding waits for the fade, because deactivating the popup at once would cut the closing
    // animation short.
    fade->onFinished.Set(
        [target, label] {
            target->SetActive(false);
            label->SetText("Popup closed");
        },
        "afterClose");
    // Both tweens last 0.3 seconds, so the end of the fade also marks the end of the shrinking.
    scale->PlayReverse();
    fade->PlayReverse();
}

DemoScene BuildDemoScene(int rows) {
    // A fixed seed makes the engine's random sequence the same on each run, so the scene can be
    // compared between runs.
    Random::Seed(1);
    DemoScene scene;
    scene.root = GameObject::Create("DemoRoot");
    scene.camera = scene.root->AddComponent<UICamera>();
    scene.camera->clearColor = Color(0.05f, 0.06f, 0.1f);
    scene.root->AddComponent<Panel>();

    // Negative depths keep the background and the header under the other widgets of this panel;
    // the header, at -5, lies over the background at -10.
    Sprite* background = MakeRect(scene.root, "Background", 0, 0, 1280, 720, Color(0.09f, 0.11f, 0.18f), -10);
    background->SetAnchor(scene.root->transform());
    Sprite* header = MakeRect(scene.root, "Header", 0, 328, 1280, 64, Color(0.15f, 0.2f, 0.32f), -5);
    // Only the left and right edges are tied to the root, so the header follows its width and
    // keeps its own height. At 328 with a height of 64, its top meets the edge of a 720-high
    // screen.
    header->leftAnchor.Set(scene.root->transform(), 0, 0);
    header->rightAnchor.Set(scene.root->transform(), 1, 0);
    header->UpdateAnchors();
    Label* title = MakeLabel(scene.root, "Title", "herotown UI  ·  용사 · 勇者 · 勇者们 · 勇者們", -620, 328,
                             900, 56, 30, 1, Pivot::Left);
    title->SetGradient(true, Color::White(), Color(1, 0.8f, 0.4f));
    title->SetEffect(LabelEffect::Outline, Color(0.1f, 0.05f, 0, 1), 2);
    // Must exist before the builders below run, as their handlers copy this pointer.
    scene.status =
        MakeLabel(scene.root, "Status", "Drag the list, tap a row or a button", 330, 270, 560, 40, 22, 1);
    scene.status->SetColor(Color(0.8f, 0.85f, 1.0f));

    BuildList(scene, scene.root, rows);
    // Has to come before BuildControls, whose open button copies the scene and would otherwise
    // hold no popup.
    BuildPopup(scene, scene.root);
    BuildControls(scene, scene.root);
    // The popup draws over the controls made after it: its panel's depth is above theirs.
    return scene;
}

}  // namespace devtools::demo
