#pragma once
// A question with a yes and a no button. The callback form runs yes or no (either may be none),
// each at most once; the awaitable form completes with true from the yes button and false from
// any other close (the no button, the back key). A refused popup gives none, and the awaitable
// form then answers false at once.

#include <functional>
#include <optional>
#include <string>

#include "engine/routines/task.h"
#include "engine/ui/label.h"
#include "ui/popup/question_answers.h"
#include "ui/popup/singleton_popup_base.h"

namespace ui {

class YesOrNoPopup : public SingletonPopupBase<YesOrNoPopup, PopupInstanceFrom::Opening> {
public:
    engine::Ref<engine::Label> Message;

    static YesOrNoPopup* Show(const std::string& rawMessage, std::function<void()> yes,
                              std::function<void()> no);
    static engine::Task<bool> Show(const std::string& rawMessage);

    void StartPopup() override;
    void OnTouchYes();
    void ClosePopup() override;

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    static YesOrNoPopup* Open(const std::string& rawMessage);

    QuestionAnswers m_answers;
    std::optional<engine::TaskCompletion<bool>> m_waiter;
};

}  // namespace ui
