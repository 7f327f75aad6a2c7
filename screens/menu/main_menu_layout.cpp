#include "screens/menu/main_menu_layout.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "screens/menu/guide_mission_view.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/main_menu_modes.h"
#include "screens/menu/main_menu_rows.h"
#include "ui/popup/dialog_layout.h"
#include "ui/text/label_text.h"
#include "ui/widgets/zr_button.h"

namespace screens {

namespace {

constexpr const char* kUiAtlas = "Art/UI";
constexpr const char* kTownAtlas = "Art/Town";
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 52;
// A caption's room inside its button, on each axis.
constexpr int kCaptionMargin = 4;
constexpr float kRowStep = 106.0f;
// The sliding row sits just above the line between village and dungeon; the top row under the
// resource counters along the screen's top edge.
constexpr float kSlidingRowY = 34.0f;
constexpr float kTopRowY = 284.0f;
constexpr int kTopButtonWidth = 90;
constexpr int kTopButtonHeight = 40;
constexpr float kTopRowStep = 96.0f;
constexpr float kSlideDistance = 1400.0f;
// The opacity of the captions' and counters' dark outline.
constexpr float kOutline = 0.85f;

// The menu's buttons, their captions outlined.
constexpr ui::dialog::FaceLook kMenuLook{
    kButtonWidth, kButtonHeight, kButtonWidth - kCaptionMargin, kButtonHeight - kCaptionMargin, 20, 3,
    kOutline};

engine::Label* AddLabel(engine::GameObject* parent, const std::string& name, float x, float y, int width,
                        int height, int fontSize, int depth, const std::string& key = {}) {
    return ui::dialog::OutlinedLabel(
        parent, ui::dialog::LabelAt(name, x, y, width, height, fontSize, depth, key), kOutline);
}

// A button of the menus: a face with its collider from the start (the menu lists it), running the
// handler on a click.
engine::GameObject* TappedFace(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                               const std::string& captionKey, float x, float y, std::function<void()> handler,
                               const std::string& handlerName, const ui::dialog::FaceLook& look) {
    engine::GameObject* object = ui::dialog::Face(parent, name, sprite, captionKey, x, y, look);
    object->AddComponent<engine::BoxCollider>();
    auto* face = object->GetComponent<engine::Sprite>();
    face->autoResizeBoxCollider = true;
    face->ResizeCollider();
    object->AddComponent<ui::ZrButton>()->onClick.Add(std::move(handler), handlerName);
    return object;
}

// A menu button: a face, its caption, and its collider listed among the menu's buttons; a tap
// runs the action.
engine::GameObject* AddButton(MainMenu& menu, engine::GameObject* parent, const std::string& name,
                              const char* sprite, const std::string& captionKey, float x, float y,
                              std::function<void(MainMenu&)> action, bool listed = true) {
    engine::Ref<MainMenu> target(&menu);
    engine::GameObject* button = TappedFace(
        parent, name, sprite, captionKey, x, y,
        [target, action = std::move(action)] {
            if (MainMenu* self = target.Get()) {
                action(*self);
            }
        },
        name, kMenuLook);
    if (listed) {
        menu.Buttons.emplace_back(button->GetComponent<engine::BoxCollider>());
    }
    return button;
}

// A small red dot at the button's top-right corner, hidden until its notice shows.
engine::GameObject* AddNotice(engine::GameObject* button, const std::string& name) {
    engine::Sprite* dot = ui::dialog::Icon(button, name, "ui_notice", kButtonWidth / 2.0f - 8,
                                           kButtonHeight / 2.0f - 6, 22, 22, 6, kTownAtlas);
    dot->gameObject()->SetActive(false);
    return dot->gameObject();
}

engine::GameObject* AddLockSign(engine::GameObject* button, const std::string& name) {
    engine::Sprite* lock = ui::dialog::Icon(button, name, "ui_lock", -kButtonWidth / 2.0f + 10,
                                            kButtonHeight / 2.0f - 8, 26, 26, 7, kTownAtlas);
    return lock->gameObject();
}

// The raid's ticket count under its button.
void AddRaidTickets(MainMenu& menu, engine::GameObject* button) {
    auto* panel = engine::GameObject::Create("RaidTicketPanel", button);
    panel->transform()->SetLocalPosition({0, -kButtonHeight / 2.0f - 12, 0});
    ui::dialog::Icon(panel, "Ticket", "ui_worldraid_ticket", -22, 0, 22, 22, 5);
    menu.RaidTickets = AddLabel(panel, "RaidTickets", 12, 0, 50, 22, 16, 5);
    menu.RaidTicketPanel = panel;
}

// The player's rank under the ranking button, or the lock while they cannot be ranked.
void AddMyRanking(MainMenu& menu, engine::GameObject* button) {
    menu.MyRanking = AddLabel(button, "MyRanking", 0, -kButtonHeight / 2.0f - 14, 110, 28, 18, 5);
    menu.CanNotRegisterRanking = ui::dialog::Icon(button, "CanNotRegisterRanking", "ui_lock", 0,
                                                  -kButtonHeight / 2.0f - 12, 20, 20, 5, kTownAtlas)
                                     ->gameObject();
}

// A row's button with what its row asks for: the lock while its popup is not in the game, the
// lock of its mode's condition, its notice, its slot in the menu, its own extras, and the lock
// while its mode is not in the game.
engine::GameObject* AddRowButton(MainMenu& menu, engine::GameObject* parent, const MainMenuRow& row, float x,
                                 float y, const char* sprite) {
    engine::GameObject* button = AddButton(menu, parent, row.name, sprite, row.textKey, x, y,
                                           [&row](MainMenu& self) { self.OnButton(row); });
    if (const auto* popup = std::get_if<ui::ZrPopupType>(&row.target)) {
        const ui::ZrPopupType type = *popup;
        menu.AddLock(AddLockSign(button, "NotYet"), [type] { return !MainMenu::HasPopup(type); });
    }
    if (row.limitSlot != nullptr) {
        menu.*row.limitSlot = AddLockSign(button, "Limit");
    }
    if (row.notice != nullptr) {
        menu.*row.noticeSlot = AddNotice(button, row.notice);
    }
    if (row.buttonSlot != nullptr) {
        menu.*row.buttonSlot = button;
    }
    const std::string_view name = row.name;
    if (name == "Raid") {
        AddRaidTickets(menu, button);
    } else if (name == "Ranking") {
        AddMyRanking(menu, button);
    }
    if (const auto* mode = std::get_if<MainMenuMode>(&row.target)) {
        const MainMenuMode hook = *mode;
        menu.AddLock(AddLockSign(button, "NotYet"),
                     [hook] { return !(MainMenuModes::Instance().*hook).IsInstalled(); });
    }
    return button;
}

}  // namespace

bool IsDeveloperBuild() {
#if HEROTOWN_DEVELOPER_BUILD
    return true;
#else
    return false;
#endif
}

MainMenu* BuildMainMenu(engine::GameObject* parent) {
    engine::SkeletonAtlas(kTownAtlas);
    auto* root = engine::GameObject::Create("MainMenu", parent);
    auto* menu = root->AddComponent<MainMenu>();

    // The sliding row of popups and modes, with the flip button at its right end.
    auto* sliding = engine::GameObject::Create("Buttons", root);
    auto* flipTween = sliding->AddComponent<engine::TweenPosition>();
    flipTween->from = {0, 0, 0};
    flipTween->to = {-kSlideDistance, 0, 0};
    flipTween->duration = 0.25f;
    flipTween->SetEnabled(false);
    menu->FlipTween = flipTween;

    float x = -640.0f + 60.0f;
    for (const MainMenuRow& row : MainMenuRows()) {
        if (row.bar == MenuBar::Sliding) {
            AddRowButton(*menu, sliding, row, x, kSlidingRowY, "button_blue");
            x += kRowStep;
        }
    }
    menu->HideInEditMode = sliding;

    // The store-upgrade battle message over its button.
    auto* message = engine::GameObject::Create("HeroBattleMessagePanel", sliding);
    // Room for two lines of the message, clear above the row.
    message->transform()->SetLocalPosition({-640.0f + 60.0f + 6 * kRowStep, kSlidingRowY + 58, 0});
    auto* messageFrame = message->AddComponent<engine::Sprite>();
    messageFrame->SetSprite(kUiAtlas, "frame_dark");
    messageFrame->type = engine::SpriteType::Sliced;
    messageFrame->SetDimensions(420, 56);
    messageFrame->SetDepth(5);
    menu->HeroBattleMessage = AddLabel(message, "HeroBattleMessage", 0, 0, 410, 50, 18, 6);
    menu->HeroBattleMessagePanel = message;

    // The flip button stays where it is; the row slides away from it.
    engine::GameObject* flip = AddButton(*menu, root, "FlipButton", "button_gray", "MenuFlip", 640.0f - 40.0f,
                                         kSlidingRowY, &MainMenu::OnFlipButtonTouch, false);
    flip->GetComponent<engine::Sprite>()->SetDimensions(60, kButtonHeight);
    flip->GetComponent<engine::Sprite>()->ResizeCollider();
    menu->FlipButton = flip;
    menu->FlipButtonCollider = flip->GetComponent<engine::BoxCollider>();
    menu->AchievementNotiFliped = AddNotice(flip, "AchievementNotiFliped");

    // The top row, right-aligned under the top edge.
    x = 640.0f - 50.0f;
    for (const MainMenuRow& row : MainMenuRows()) {
        if (row.bar != MenuBar::Top || (row.developerOnly && !IsDeveloperBuild())) {
            continue;
        }
        engine::GameObject* button = AddRowButton(*menu, root, row, x, kTopRowY, "button_green");
        auto* face = button->GetComponent<engine::Sprite>();
        face->SetDimensions(kTopButtonWidth, kTopButtonHeight);
        face->ResizeCollider();
        menu->TopMenus.emplace_back(button);
        x -= kTopRowStep;
    }

    // The button that ends editing, centred over the village.
    engine::GameObject* complete = AddButton(*menu, root, "EditComplete", "button_yellow", "EditComplete", 0,
                                             60, &MainMenu::OnEditingComplete, false);
    complete->SetActive(false);
    menu->EditComplete = complete;
    return menu;
}

GuideMissionVIew* BuildGuideMissionBanner(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("GuideMissionView", parent);
    // At the dungeon half's bottom-left corner.
    root->transform()->SetLocalPosition({-640.0f + 150.0f, -285.0f, 0});
    auto* area = root->AddComponent<engine::Sprite>();
    area->SetSprite(kUiAtlas, "frame_dark");
    area->type = engine::SpriteType::Sliced;
    area->SetDimensions(GuideMissionVIew::kBannerWidth, 120);
    area->SetDepth(2);
    auto* view = root->AddComponent<GuideMissionVIew>();
    view->SelfWidget = area;
    view->ViewCollider = root->AddComponent<engine::BoxCollider>();
    area->autoResizeBoxCollider = true;
    area->ResizeCollider();
    auto* tween = root->AddComponent<engine::TweenAlpha>();
    tween->duration = 0.2f;
    tween->SetEnabled(false);
    engine::Ref<GuideMissionVIew> target(view);
    tween->onFinished.Add(
        [target] {
            if (target) {
                target->TweenFinished();
            }
        },
        "TweenFinished");
    view->Tween = tween;

    auto* stuffs = engine::GameObject::Create("Stuffs", root);
    view->Stuffs = stuffs;
    view->Title = AddLabel(stuffs, "Title", 0, 42, 260, 26, 18, 4);
    view->Desc = AddLabel(stuffs, "Desc", 0, 4, 260, 44, 15, 4);
    auto* icons = engine::GameObject::Create("IconExistParts", stuffs);
    icons->transform()->SetLocalPosition({-70, -38, 0});
    view->IconExistParts = icons;
    view->Gem = ui::dialog::Icon(icons, "Gem", "Gem", 0, 0, 26, 26, 4)->gameObject();
    view->Gold = ui::dialog::Icon(icons, "Gold", "Gold", 0, 0, 26, 26, 4)->gameObject();
    view->SoulStone = ui::dialog::Icon(icons, "SoulStone", "SoulStone", 0, 0, 26, 26, 4)->gameObject();
    view->TowerKey = ui::dialog::Icon(icons, "TowerKey", "ui_tower_key", 0, 0, 26, 26, 4)->gameObject();
    view->RaidTicket =
        ui::dialog::Icon(icons, "RaidTicket", "ui_worldraid_ticket", 0, 0, 26, 26, 4)->gameObject();
    view->Amount = AddLabel(icons, "Amount", 56, 0, 80, 24, 17, 4);
    view->NonIconRewardAmount = AddLabel(stuffs, "NonIconRewardAmount", -40, -38, 170, 24, 15, 4);

    // The banner's buttons.
    // Wide enough for the claim caption on one line in every language.
    constexpr ui::dialog::FaceLook kBannerLook{130, 34, 126, 30, 16, 4, kOutline};
    view->ReceiveButton = TappedFace(
        stuffs, "ReceiveButton", "button_yellow", "TakeReward", 80, -38,
        [target] {
            if (target) {
                target->TakeReward();
            }
        },
        "ReceiveButton", kBannerLook);
    view->CanNotReceiveButton =
        ui::dialog::Face(stuffs, "CanNotReceiveButton", "button_gray", "TakeReward", 80, -38, kBannerLook);

    // The small button shown while folded; a tap unfolds.
    constexpr ui::dialog::FaceLook kFoldedLook{60, 60, 56, 40, 16, 4, kOutline};
    engine::GameObject* folded = TappedFace(
        parent, "FoldedButton", "button_yellow", "MenuGuide", -640.0f + 40.0f, -285.0f,
        [target] {
            if (target) {
                target->ShowView();
            }
        },
        "ShowView", kFoldedLook);
    auto* foldedTween = folded->AddComponent<engine::TweenAlpha>();
    foldedTween->duration = 0.2f;
    foldedTween->SetEnabled(false);
    view->FoldedTween = foldedTween;
    folded->SetActive(false);
    view->FoldedButton = folded;
    return view;
}

}  // namespace screens
