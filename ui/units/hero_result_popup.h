#pragma once
// The base of the result popups that show one hero as a figure (the piece and the skill-book draw
// results): one open at a time, a new one closing the open one first; the figure is given back
// after the close animation (or when the popup goes with its scene).

#include <memory>

#include "game/battle/unit_view_port.h"
#include "ui/popup/popup_base.h"
#include "ui/popup/popup_manager.h"

namespace ui {

template <typename T>
class HeroResultPopup : public PopupBase {
public:
    static T* Instance() { return m_instance.Get(); }

    void ClosePopup() override {
        PopupBase::ClosePopup();
        if (m_instance.Get() == static_cast<T*>(this)) {
            m_instance = nullptr;
        }
    }
    void afterClose() override {
        PopupBase::afterClose();
        ReturnView();
    }

    const game::HeroUnitViewPort* View() const { return m_view.get(); }

protected:
    // Closes the open result and makes the new one, the instance from now on; none when refused.
    static T* Replace(ZrPopupType kind) {
        if (T* open = Instance()) {
            open->ClosePopup();
        }
        T* popup = PopupManager::Create<T>(kind);
        if (popup != nullptr) {
            m_instance = popup;
        }
        return popup;
    }
    void OnDestroy() override {
        ReturnView();
        PopupBase::OnDestroy();
    }

    std::shared_ptr<game::HeroUnitViewPort> m_view;

private:
    void ReturnView() {
        if (m_view) {
            m_view->Return();
            m_view = nullptr;
        }
    }

    static inline engine::Ref<T> m_instance;
};

}  // namespace ui
