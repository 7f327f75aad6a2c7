#include "ui/popup/world2_battle_ask_popup.h"

#include "engine/scene/templates.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"
#include "framework/text/text_manager.h"
#include "game/ports/second_world_repeat_port.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace ui {

namespace {

engine::GameObject* Mark(engine::GameObject* box, const char* name, const char* sprite) {
    auto* object = engine::GameObject::Create(name, box);
    auto* mark = object->AddComponent<engine::Sprite>();
    mark->SetSprite(dialog::kAtlas, sprite);
    mark->type = engine::SpriteType::Sliced;
    mark->SetDimensions(48, 48);
    mark->SetDepth(4);
    return object;
}

ZrCheckBox* RepeatBox(engine::GameObject* window) {
    auto* object = engine::GameObject::Create("RepeatMode", window);
    object->transform()->SetLocalPosition({-120, -45, 0});
    auto* area = object->AddComponent<engine::Sprite>();
    area->SetDimensions(280, 56);
    area->SetColor(engine::Color(1, 1, 1, 0));
    area->SetDepth(2);
    object->AddComponent<engine::BoxCollider>();
    area->autoResizeBoxCollider = true;
    area->ResizeCollider();
    auto* box = object->AddComponent<ZrCheckBox>();
    box->Off = Mark(object, "Off", "frame_light");
    box->On = Mark(object, "On", "button_green");
    for (engine::GameObject* mark : {box->Off.Get(), box->On.Get()}) {
        mark->transform()->SetLocalPosition({-110, 0, 0});
    }
    box->Label = dialog::DarkLabel(object, "Label", 40, 0, 200, 48, 26, "RepeatMode");
    return box;
}

}  // namespace

World2BattleAskPopup* World2BattleAskPopup::Show(const std::string& rawMessage, std::function<void()> yes,
                                                 std::function<void()> no) {
    auto* popup = PopupManager::Create<World2BattleAskPopup>(ZrPopupType::World2BattleAskPopup);
    if (popup == nullptr) {
        return nullptr;
    }
    if (popup->Message) {
        popup->Message->SetText(dialog::DarkText(rawMessage));
    }
    popup->m_answers.Set(std::move(yes), std::move(no));
    return popup;
}

void World2BattleAskPopup::StartPopup() {
    dialog::RaisePanel(*this, dialog::kQuestionDepth);
    if (ZrCheckBox* box = RepeatMode.Get()) {
        box->SetValue(game::SecondWorldRepeatPort::Current().RepeatMode());
        box->SetCallBack(std::function<bool(bool)>([](bool repeat) {
            game::SecondWorldRepeatPort::Current().SetRepeatMode(repeat);
            return repeat;
        }));
    }
}

void World2BattleAskPopup::OnTouchYes() {
    if (IsClosing()) {
        return;
    }
    m_answers.Yes();
    ClosePopup();
}

void World2BattleAskPopup::ClosePopup() {
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    m_answers.No();
}

void World2BattleAskPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<World2BattleAskPopup>();
    popup->Message = dialog::Question(root, *popup, [popup] { popup->OnTouchYes(); });
    popup->Message->transform()->SetLocalPosition({0, 75, 0});
    popup->Message->SetHeight(150);
    popup->RepeatMode = RepeatBox(popup->Message->transform()->Parent()->gameObject());
}

namespace {

void ShowWorld2BattleAskSample() {
    World2BattleAskPopup::Show(framework::TextManager::Get("AskWillChallengeWorldBattle", {int32_t{3}}),
                               nullptr, nullptr);
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::World2BattleAskPopup,
                                       .samples = {{"world2_battle_ask", &ShowWorld2BattleAskSample}},
                                       .build = &World2BattleAskPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
