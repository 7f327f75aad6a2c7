#pragma once
// Base of a popup class with one open popup, reachable as T::Instance(). By default the popup is
// the instance from its first frame until its close (cleared by the close even when CloseBlock
// keeps the popup open). A popup that is the instance from its opening call on (its Show) holds
// it there with HoldInstance; one whose close may be refused calls SingletonPopupBase::ClosePopup
// only when it closes, or lets the instance go itself with ReleaseInstance. The instance is a
// weak reference: a destroyed popup is no instance.

#include "ui/popup/popup_base.h"

namespace ui {

// When the popup becomes the instance.
enum class PopupInstanceFrom {
    FirstFrame,  // its StartPopup
    Opening,     // the opener's HoldInstance
};

template <typename T, PopupInstanceFrom kFrom = PopupInstanceFrom::FirstFrame>
class SingletonPopupBase : public PopupBase {
public:
    static T* Instance() { return m_instance.Get(); }

    void StartPopup() override {
        PopupBase::StartPopup();
        if constexpr (kFrom == PopupInstanceFrom::FirstFrame) {
            m_instance = static_cast<T*>(this);
        }
    }
    void ClosePopup() override {
        PopupBase::ClosePopup();
        ReleaseInstance();
    }

protected:
    static void HoldInstance(T* popup) { m_instance = popup; }
    // Lets the instance go when this popup is it.
    void ReleaseInstance() {
        if (m_instance.Get() == static_cast<T*>(this)) {
            m_instance = nullptr;
        }
    }

private:
    static inline engine::Ref<T> m_instance;
};

}  // namespace ui
