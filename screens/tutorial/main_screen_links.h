#pragma once
// What the main screen gives decoration editing and the tutorial's views: the village's state
// machine behind decoration editing, the widgets the tutorial highlights (the village's store
// purchase button, the main menu's decoration button, the resource panel's guide) and what it
// locks while it runs (the main menu's top row, the guide mission banner, the store list's
// scroll). A component of the main scene, installed while it lives.

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"
#include "screens/decoration/village_editing.h"

namespace screens {

class VillageEditingLink : public VillageEditingPort {
public:
    VillageStates State() override;
    void SetState(VillageStates state) override;
    void UpdateAllCell() override;
    void OnEditingComplete() override;
};

class MainScreenLinks : public engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    VillageEditingLink m_editing;
    framework::HookHandles m_installed;
};

}  // namespace screens
