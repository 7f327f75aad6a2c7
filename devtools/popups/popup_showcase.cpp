/*
 * Shows the game's popups over a backdrop, either for a person to answer or to be pictured one
 * after another. By hand, the dialogs' callbacks report through Hear, and WatchStack starts the
 * next round when the popup count is back at zero. For pictures, SaveShots makes the offscreen
 * renderer that TakeShots draws with, and CloseEverything clears the screen between samples. The
 * waiting is done in routines on this object, so frames go on and the popups can move meanwhile.
 */
#include "devtools/popups/popup_showcase.h"

#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "engine/runtime/application.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "ui/dungeon/dungeon_boss_reward_popup.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/root/ui_root.h"
#include "ui/text/label_text.h"

namespace devtools {

namespace {

using framework::SupportedLanguages;
using framework::TextManager;

// Seconds for a popup to finish opening before its picture is taken, and for it to go before the
// next one opens.
constexpr float kSettle = 0.6f;
constexpr float kWindowShows = 2.5f;

// The code becomes part of a picture's file name. A language without a case of its own gets "en",
// so its pictures would overwrite the English ones.
const char* Code(SupportedLanguages language) {
    switch (language) {
        case SupportedLanguages::Korean:
            return "ko";
        case SupportedLanguages::Japanese:
            return "ja";
        case SupportedLanguages::CN_Traditional:
            return "zh_tw";
        case SupportedLanguages::CN_Simplified:
            return "zh_cn";
        default:
            return "en";
    }
}

}  // namespace

PopupShowcase* PopupShowcase::Build(SupportedLanguages language) {
    // Texts, language and status are set up before the UI root and its labels are built.
    TextManager::LoadScript(1.0f);
    framework::LocaleManager::ChangeLanguage(language);
    game::CommonStatus::Instance().Initialize();
    engine::GameObject* root = ui::UIRoot::Build();
    root->GetComponent<engine::UICamera>()->clearColor = engine::Color(0.22f, 0.3f, 0.38f);

    auto* backdrop = engine::GameObject::Create("Backdrop", root);
    auto* floor = backdrop->AddComponent<engine::Sprite>();
    floor->SetSprite("Art/UI", "bg_village");
    floor->SetDimensions(1280, 720);
    floor->SetAnchor(root->transform());
    auto* showcase = backdrop->AddComponent<PopupShowcase>();
    // The showcase owns the view makers, so they last as long as it does.
    showcase->m_unitViews = std::make_unique<battleview::SkeletonUnitViewMakers>();
    showcase->m_status = ui::MakeLabel(
        backdrop, {.name = "Status", .y = 320, .width = 1200, .height = 48, .fontSize = 26, .depth = 2});
    showcase->m_status->SetEffect(engine::LabelEffect::Outline, engine::Color::Black(), 2);
    return showcase;
}

// The status line is rebuilt from the full history, oldest first, for example "question: no >
// confirmation: OK". The history is not cleared between rounds, so the line grows.
void PopupShowcase::Hear(const std::string& what) {
    m_heard.push_back(what);
    engine::Log::Info("popup showcase: {}", what);
    std::string line;
    for (const std::string& heard : m_heard) {
        line += (line.empty() ? "" : " > ") + heard;
    }
    if (m_status) {
        m_status->SetText(line);
    }
}

void PopupShowcase::OpenStackSoon() {
    StartRoutine(OpenAfterStart());
}

engine::Routine PopupShowcase::OpenAfterStart() {
    // A new window takes a moment to show on some displays; the stack opens once it is there.
    co_await engine::WaitForSecondsRealtime{kWindowShows};
    OpenStack();
}

void PopupShowcase::OpenStack() {
    // The callbacks hold a plain pointer to the showcase, so it must outlive the open dialogs.
    ui::ConfirmPopup::ShowRaw(TextManager::Get("TowerOpened"), [this] { Hear("confirmation: OK"); });
    ui::ToastPopup::Show("VOCResult");
    ui::YesOrNoPopup::Show(
        TextManager::Get("AskReallyWantExit"), [this] { Hear("question: yes"); },
        [this] { Hear("question: no"); });
    // One watcher is started per round. It ends by calling OpenStack, which starts the next, so a
    // second call from outside while a round runs would leave two chains going.
    StartRoutine(WatchStack());
}

engine::Routine PopupShowcase::WatchStack() {
    co_await engine::WaitForSecondsRealtime{0.5f};
    engine::Log::Info("popup showcase: a question over a toast over a confirmation");
    co_await engine::WaitUntil{[] { return ui::PopupManager::Instance()->PopupOpenCount() == 0; }};
    co_await engine::WaitForSecondsRealtime{3.0f};
    OpenStack();
}

// Closes every popup, and those a closing popup opens (the blocked notice opens the feedback
// form); undoes the stop the blocked form's closing asks for.
void PopupShowcase::CloseEverything() {
    // The boss rewards close only with a pick.
    if (ui::DungeonBossRewardPopup::Instance() != nullptr) {
        ui::DungeonBossRewardPopup::RewardTaken(1);
    }
    ui::PopupManager* manager = ui::PopupManager::Instance();
    // Each call acts as a press of the back key. The loop body is empty because the call does the
    // closing; the first false ends it, and popups opened by a closing one are met on a later
    // pass.
    while (manager != nullptr && manager->AndroidBackKeyPopupCheck()) {
    }
    ui::ToastPopup::ForceClose();
    engine::Time::SetTimeScale(1.0f);
}

void PopupShowcase::SaveShots(std::string folder) {
    // The renderer is kept in a member because TakeShots still draws with it long after this
    // method has returned. Its size matches the 1280 x 720 backdrop.
    m_camera = engine::SdlRenderer::CreateOffscreen(1280, 720);
    StartRoutine(TakeShots(std::move(folder)));
}

// The folder is taken by value: the routine keeps its own copy across the waits, where a reference
// to the caller's string could dangle.
engine::Routine PopupShowcase::TakeShots(std::string folder) {
    std::filesystem::create_directories(folder);
    for (SupportedLanguages language :
         {SupportedLanguages::Korean, SupportedLanguages::Japanese, SupportedLanguages::English,
          SupportedLanguages::CN_Traditional, SupportedLanguages::CN_Simplified}) {
        framework::LocaleManager::ChangeLanguage(language);
        for (const ui::PopupEntry& entry : ui::PopupRegistry::All()) {
            for (const ui::PopupSample& shot : entry.samples) {
                shot.open();
                co_await engine::WaitForSecondsRealtime{kSettle};
                // A sample named "shop" in Korean goes to FOLDER/shop_ko.png, so sample names must
                // differ across all entries or a later picture replaces an earlier one.
                const std::string path = folder + "/" + shot.name + "_" + Code(language) + ".png";
                engine::UICamera::RenderAll(*m_camera);
                if (m_camera->SaveScreenshot(path)) {
                    engine::Log::Info("popup showcase: saved {}", path);
                }
                // Runs even when saving failed, so one lost picture does not leave its popup in
                // the next one.
                CloseEverything();
                co_await engine::WaitForSecondsRealtime{kSettle};
            }
        }
    }
    engine::Application::Quit();
}

}  // namespace devtools
