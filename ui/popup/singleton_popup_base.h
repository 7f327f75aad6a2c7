#pragma once
// Base of a popup class with one open popup, reachable as T::Instance() from the popup's first
// frame until its close (cleared by the close even when CloseBlock keeps the popup open).

#include "ui/popup/popup_base.h"

namespace ui {

template <typename T>
class SingletonPopupBase : public PopupBase {
public:
    static T* Instance() { return m_instance.Get(); }

    void StartPopup() override {
        PopupBase::StartPopup();
        m_instance = static_cast<T*>(this);
    }
    void ClosePopup() override {
        PopupBase::ClosePopup();
        m_instance = nullptr;
    }

private:
    static inline engine::Ref<T> m_instance;
};

}  // namespace ui
