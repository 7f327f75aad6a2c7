/*
 * Builds the logo, title and story scenes in code and registers them by name with the scene
 * manager, along with the caller's builder for the main scene. Each builder makes a root, hangs
 * the pictures under it, adds the scene's controller and fills the controller's public references.
 * Fades, hints and tap areas come from shared helpers, which hand their events to the controller
 * through callbacks. Registration has to come before the first load, because scenes are loaded by
 * name.
 */
#include "screens/startup/startup_scenes.h"

#include <string>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/tween.h"
#include "screens/scene/scene_root.h"
#include "screens/startup/logo_scene.h"
#include "screens/startup/scene_names.h"
#include "screens/startup/story_scene.h"
#include "screens/startup/title_scene.h"
#include "ui/text/label_text.h"

namespace screens {

namespace {

constexpr float kLogoFadeSeconds = 1.0f;
constexpr float kSlideFadeSeconds = 0.8f;
constexpr float kHintBlinkSeconds = 0.7f;
constexpr int kStorySlides = 4;
constexpr int kHintPanelDepth = 5;

// Leaves the object at alpha 0 with the tween switched off, so it stays invisible until someone
// starts the fade. The logo and story controllers play it themselves; the title's builder enables
// it.
engine::TweenAlpha* FadeIn(engine::GameObject* object, float seconds) {
    auto* tween = object->AddComponent<engine::TweenAlpha>();
    tween->from = 0.0f;
    tween->to = 1.0f;
    tween->duration = seconds;
    tween->SetEnabled(false);
    tween->SetValue(0.0f);
    return tween;
}

// A hint at the bottom of the screen that blinks while it shows, over the scene's pictures.
engine::GameObject* Hint(engine::GameObject* parent, const char* name, const char* textKey) {
    auto* hint = engine::GameObject::Create(name, parent);
    // The hint has a panel of its own, whose depth sets it over the scene's pictures whatever
    // their sprite depths are.
    hint->AddComponent<engine::Panel>()->SetDepth(kHintPanelDepth);
    ui::LabelSpec spec;
    spec.name = "Label";
    // In a 720-unit view centred on the root the lower edge is at -360, so -280 puts the label 80
    // units above it.
    spec.y = -280;
    spec.width = 900;
    spec.height = 60;
    spec.fontSize = 34;
    spec.depth = 20;
    spec.textKey = textKey;
    engine::Label* label = ui::MakeLabel(hint, spec);
    label->SetEffect(engine::LabelEffect::Outline, engine::Color(0.1f, 0.05f, 0.05f, 0.9f), 2);
    auto* blink = label->gameObject()->AddComponent<engine::TweenAlpha>();
    blink->from = 1.0f;
    // Stops at 0.35 instead of 0, so the text dims but never vanishes while it blinks.
    blink->to = 0.35f;
    blink->duration = kHintBlinkSeconds;
    blink->style = engine::Tweener::Style::PingPong;
    // Hidden from the start; the scene's controller shows it once a tap is accepted.
    hint->SetActive(false);
    return hint;
}

// A tap anywhere on the scene runs the handler.
void TapArea(engine::GameObject* root, std::function<void()> handler, const char* handlerName) {
    // Depth 30 puts the area over the pictures, which use depths 0 and 1. It has no sprite, and
    // the clear colour keeps it unseen.
    engine::Sprite* area = MakeCover(root, "TapArea", root, nullptr, nullptr, 30);
    const engine::Color clear(0, 0, 0, 0);
    area->SetColor(clear);
    area->gameObject()->AddComponent<engine::BoxCollider>();
    // The cover is stretched by its anchor, so the collider has to follow the widget's size for
    // the touch area to match the screen.
    area->autoResizeBoxCollider = true;
    auto* button = area->gameObject()->AddComponent<engine::Button>();
    // The button's state colours are clear as well; otherwise hovering or pressing would tint the
    // whole screen.
    button->hover = clear;
    button->pressed = clear;
    button->onClick.Add(std::move(handler), handlerName);
}

void BuildLogoScene() {
    engine::SkeletonAtlas(kLogoAtlas);
    engine::GameObject* root = MakeSceneRoot(kLogoScene);
    MakeCover(root, "Background", root, nullptr, nullptr, 0)->SetColor(engine::Color(0.97f, 0.95f, 0.9f));
    auto* logo = engine::GameObject::Create("Logo", root);
    auto* picture = logo->AddComponent<engine::Sprite>();
    picture->SetSprite(kLogoAtlas, "logo");
    picture->SetDimensions(512, 256);
    picture->SetDepth(1);
    auto* scene = root->AddComponent<LogoScene>();
    // The reference is filled after AddComponent, so the controller's Start must not run inside
    // that call. The other two builders rely on the same order.
    scene->tween = FadeIn(logo, kLogoFadeSeconds);
}

engine::GameObject* TitlePicture(engine::GameObject* parent, engine::GameObject* root, const char* name,
                                 const char* sprite) {
    // The parent and the anchor differ on purpose: the picture fades with its parent but takes its
    // size from the root. It starts inactive, and TitleScene::Start chooses which one to show.
    engine::Sprite* picture = MakeCover(parent, name, root, kTitleAtlas, sprite, 1);
    picture->gameObject()->SetActive(false);
    return picture->gameObject();
}

void BuildTitleScene() {
    engine::SkeletonAtlas(kTitleAtlas);
    engine::GameObject* root = MakeSceneRoot(kTitleScene);
    auto* titles = engine::GameObject::Create("Titles", root);
    titles->AddComponent<engine::Panel>();
    auto* scene = root->AddComponent<TitleScene>();
    scene->TitleKor = TitlePicture(titles, root, "TitleKor", "title_kor");
    scene->TitleEn = TitlePicture(titles, root, "TitleEn", "title_en");
    scene->TitleJP = TitlePicture(titles, root, "TitleJP", "title_jp");
    scene->TitleTW = TitlePicture(titles, root, "TitleTW", "title_tw");
    scene->TouchMessage = Hint(root, "TouchMessage", "TouchToStart");
    // The controller owns the audio source. Only the clip and the volume are set here; whether it
    // plays is decided in TitleScene::Start from the music preference.
    scene->BGM = std::make_unique<engine::AudioSource>();
    scene->BGM->SetClip(engine::AudioClip::Load(kTitleMusic));
    scene->BGM->SetVolume(0.3f);
    TapArea(
        root, [scene] { scene->BtnNext(); }, "BtnNext");
    // Loading begins once the title has shown.
    engine::TweenAlpha* appear = FadeIn(titles, TitleScene::kFadeSeconds);
    // The callback is set before the tween is enabled, so the end of the fade can't be missed.
    appear->onFinished.Set([scene] { scene->ShowNextLabel(); }, "ShowNextLabel");
    appear->SetEnabled(true);
}

void BuildStoryScene() {
    engine::SkeletonAtlas(kStoryAtlas);
    engine::GameObject* root = MakeSceneRoot(kStoryScene);
    MakeCover(root, "Background", root, nullptr, nullptr, 0)->SetColor(engine::Color::Black());
    // Shows slide 0 from the start, matching the controller's first index. Later slides change
    // just the sprite name, so they all have to be in this atlas.
    engine::Sprite* image = MakeCover(root, "StoryImage", root, kStoryAtlas, "story_0", 1);
    auto* scene = root->AddComponent<StoryScene>();
    scene->StoryImage = image;
    scene->StoryFadeIn = FadeIn(image->gameObject(), kSlideFadeSeconds);
    // Gives "story_0" to "story_3" for four slides; the count must match the pictures in the
    // atlas.
    for (int i = 0; i < kStorySlides; ++i) {
        scene->StorySprites.push_back("story_" + std::to_string(i));
    }
    scene->NextLabel = Hint(root, "NextLabel", "StoryNext");
    TapArea(
        root, [scene] { scene->btnNext(); }, "btnNext");
}

}  // namespace

// Takes the main scene's builder by value and moves it into the registration. The names used here
// are the ones the controllers later pass to LoadSceneAsync.
void RegisterStartupScenes(std::function<void()> buildMainScene) {
    engine::SceneManager::Register(kLogoScene, BuildLogoScene);
    engine::SceneManager::Register(kTitleScene, BuildTitleScene);
    engine::SceneManager::Register(kStoryScene, BuildStoryScene);
    engine::SceneManager::Register(kMainScene, std::move(buildMainScene));
}

engine::AsyncOperation LoadLogoScene() {
    return engine::SceneManager::LoadSceneAsync(kLogoScene);
}

}  // namespace screens
