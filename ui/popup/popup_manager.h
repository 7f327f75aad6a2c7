#pragma once
// The one maker of popups. A popup is asked for by kind; the manager finds the kind's object
// template ("Prefab/Popup/<name>"), makes the popup, places it under the popup root with the next
// render queue (3501, 3551, ...) and panel depth (10, 30, ...), keeps the stack of open popups,
// shows the shared touch blocker under them while any of them blocks touches, and on the back
// key closes the topmost one that blocks touches. Toasts are made independently: not stacked, not
// counted, never closed by the back key.
//
// A request is refused (none is returned) while another popup is being placed, and, with an
// error logged, for a kind that has no template; callers cope with getting none. Templates are
// looked up once per kind and kept; from its creation the manager looks up one kind a frame.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/sprite.h"
#include "ui/popup/popup_enums.h"
#include "ui/popup/zr_popup_type.h"

namespace ui {

class PopupBase;

class PopupManager : public engine::Behaviour {
public:
    static constexpr int32_t kFirstRenderQueue = 3501;
    static constexpr int32_t kRenderQueueStep = 50;
    static constexpr int32_t kFirstPanelDepth = 10;
    static constexpr int32_t kPanelDepthStep = 20;

    static PopupManager* Instance() { return s_instance.Get(); }
    // Popups made through the stacked create and not yet taken off the stack.
    static int32_t CurrentPopups() { return m_currentPopups; }

    // The stacked create: every caller passes true and Overlap.
    static engine::GameObject* CreatePopup(ZrPopupType type, bool showTouchBlock = true,
                                           PopupAddType addType = PopupAddType::Overlap);
    // Not stacked, not counted, no depth step of its own (the toast).
    static engine::GameObject* CreatePopupIndependently(ZrPopupType type, bool showTouchBlock = false,
                                                        PopupAddType addType = PopupAddType::Overlap);
    // The stacked create, giving the popup's component of type T (none when refused).
    template <typename T>
    static T* Create(ZrPopupType type) {
        engine::GameObject* popup = CreatePopup(type, true, PopupAddType::Overlap);
        return popup != nullptr ? popup->GetComponent<T>() : nullptr;
    }

    void AddPopupObject(engine::GameObject* popupObject, bool independent);
    // Takes a popup off the stack (its disappear animation has started); nothing for a popup
    // that is not on it.
    void DeletePopup(engine::GameObject* popupObject);
    // Closes the topmost stacked popup that blocks touches; false when there is none.
    bool AndroidBackKeyPopupCheck();
    int32_t PopupOpenCount() const;
    // The template path of the kind, looked up on first need; none when the kind has no template.
    const std::string* getObject(ZrPopupType type);
    void DeleteBackgroundAnimation();
    engine::Routine BackgroundAction(bool isActive);
    void CloseAllPopup();
    void PopupReset();
    void Visible(bool visible);
    static void SetIngamePopup(PopupBase* popup);
    void DoAction(const std::function<void(engine::GameObject*)>& action);

    // The stacked popups, bottom first.
    std::vector<engine::GameObject*> Popups() const;
    bool TouchBlocked() const;

    engine::Ref<engine::GameObject> PopupParent;
    engine::Ref<engine::GameObject> IngamePopupParent;
    engine::Ref<engine::Sprite> Bakcground;
    int32_t PopupCreateTotalNumber = 0;
    int32_t m_touchBlockStack = 0;
    engine::Ref<engine::GameObject> TouchBlockingObject;
    // Placing flag: set while a popup is being made; create requests are refused meanwhile.
    bool PopupUseTouchImpossible = false;
    int32_t PanelDepth = kFirstRenderQueue;
    int32_t PopupCreateTotalPanelDepthNumber = kFirstPanelDepth;
    std::string PopupPath;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* Create(ZrPopupType type, bool showTouchBlock, PopupAddType addType, bool independent);
    engine::Routine preloadAllPopups();
    engine::Routine KeepAfterCreatePopup(engine::Ref<engine::GameObject> previous,
                                         engine::Ref<engine::GameObject> popup);
    engine::Routine DeleteAfterCreatePopup(engine::Ref<engine::GameObject> previous,
                                           engine::Ref<engine::GameObject> popup);
    bool Ignored(const engine::GameObject* popup) const;

    std::vector<engine::Ref<engine::GameObject>> PopupList;
    std::vector<std::optional<std::string>> PopupObjects;
    std::vector<engine::Ref<engine::GameObject>> m_touchBlockIgnorePopups;

    static inline engine::Ref<PopupManager> s_instance;
    static inline int32_t m_currentPopups = 0;
};

}  // namespace ui
