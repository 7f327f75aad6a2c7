#pragma once
// The main screen's four counters of the main currencies (gold, gems, soul stones, red stones):
// refreshed every half second of game time once the data has loaded, and at once through
// game::ResourcePanelPort, which the panel fills while it lives and which the popups and the
// tutorial call after they spent or granted something.

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/resource_panel_port.h"
#include "ui/widgets/number_sweaper.h"

namespace ui {

class ResourcePanel : public engine::Behaviour, public game::ResourcePanelPort {
public:
    static constexpr float kRefreshSeconds = 0.5f;

    // Set in the scene.
    engine::Ref<NumberSweaper> Gold;
    engine::Ref<NumberSweaper> Gem;
    engine::Ref<NumberSweaper> Soul;
    engine::Ref<NumberSweaper> RedStone;
    engine::Ref<engine::GameObject> TutorialGuide;

    // The panel, none before it started.
    static ResourcePanel* Instance() { return s_instance.Get(); }
    // The four counters set to the player's amounts now; nothing without a panel.
    static void Refresh();
    static void SetVisible(bool visible);

    // game::ResourcePanelPort
    void UpdateResource() override;

    // Builds the panel (four counters with their icons) under parent.
    static ResourcePanel* Build(engine::GameObject* parent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine RefreshRoutine();

    framework::HookHandle m_installed;
    static inline engine::Ref<ResourcePanel> s_instance;
};

}  // namespace ui
