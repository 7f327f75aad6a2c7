#pragma once
// The information of one hero unit (name, description, tier and its unit view) with an in-place
// name editor. It has no popup kind, so the popup manager never makes it, and nothing fills its
// unit view; it works when an object of it exists. The name editor keeps no name: a confirmed
// name of 1 to 9 characters closes the editor and the shown name stays.

#include <string>

#include "engine/render/color.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/popup/singleton_popup_base.h"
#include "ui/render/returnable.h"

namespace ui {

// A pooled unit view the popup can tint back before it returns it.
class ITintedView : public IReturnable {
public:
    virtual void SetTint(const engine::Color& color) = 0;
};

class CatInfoPopup : public SingletonPopupBase<CatInfoPopup> {
public:
    static constexpr size_t kMaxNameLength = 9;

    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::GameObject> PositionGuide;
    engine::Ref<engine::Sprite> Tier;
    ITintedView* m_view = nullptr;
    engine::Ref<engine::GameObject> NameShow;
    engine::Ref<engine::GameObject> NameChange;
    engine::Ref<engine::Label> NewName;
    engine::Ref<engine::Widget> CloseButton;

    static bool IsShowing() { return m_bIsShowing; }

    // Tints the unit view back and returns it to its pool; with no view there is nothing to do.
    void afterClose() override;

    void updateName() {}
    void OnTouchChangeName() {}
    void OnTouchCancelChangeName();
    void OnTouchConfirmChangeName();

    // Whether a confirmed name is taken: not empty after trimming, at most 9 UTF-16 units.
    static bool IsAcceptableName(const std::string& text);

private:
    static inline bool m_bIsShowing = false;
};

}  // namespace ui
