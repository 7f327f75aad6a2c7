/*
 * Asks a yes or no question before a battle and lets the player switch repeat mode in the same
 * window. Show fills in the text and hands both callbacks to m_answers, which OnTouchYes and
 * ClosePopup then draw on. The check box works apart from the answer: a tap changes the repeat
 * mode at once, even if the player then declines.
 */
#include "ui/popup/world2_battle_ask_popup.h"

#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "game/ports/second_world_repeat_port.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace ui {

World2BattleAskPopup* World2BattleAskPopup::Show(const std::string& rawMessage, std::function<void()> yes,
                                                 std::function<void()> no) {
    auto* popup = PopupManager::Create<World2BattleAskPopup>(ZrPopupType::World2BattleAskPopup);
    if (popup == nullptr) {
        return nullptr;
    }
    // The text is set only if the template has its label; the answers are stored either way.
    if (popup->Message) {
        popup->Message->SetText(dialog::DarkText(rawMessage));
    }
    popup->m_answers.Set(std::move(yes), std::move(no));
    return popup;
}

void World2BattleAskPopup::StartPopup() {
    dialog::RaisePanel(*this, dialog::kQuestionDepth);
    if (ZrCheckBox* box = RepeatMode.Get()) {
        // The current mode is put in before the callback is attached, so showing it cannot write
        // it back through this callback.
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
    // Must come before ClosePopup, which asks for the no answer on every close; the other way
    // round a yes tap would count as a no.
    m_answers.Yes();
    ClosePopup();
}

void World2BattleAskPopup::ClosePopup() {
    if (IsClosing()) {
        return;
    }
    // Closing starts before the no callback runs, so a callback that closes this popup again stops
    // at the check above.
    PopupBase::ClosePopup();
    m_answers.No();
}

void World2BattleAskPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<World2BattleAskPopup>();
    popup->Message = dialog::Question(root, *popup, [popup] { popup->OnTouchYes(); });
    popup->Message->transform()->SetLocalPosition({0, 75, 0});
    popup->Message->SetHeight(150);
    // The box goes on the label's parent, beside the message rather than under it, so it does not
    // follow the offset given to the label.
    popup->RepeatMode = dialog::CheckBox(popup->Message->transform()->Parent()->gameObject(), "RepeatMode",
                                         -120, -45, "RepeatMode");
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
