/*
 * Builds a row of currency counters and keeps them showing the player's amounts. Build creates the
 * objects and hands their references to the panel; Awake then installs it in the port, and Start
 * makes it reachable through Instance and starts the refresh routine. The routine, the port and
 * the static Refresh all end in UpdateResource, which reads the amounts afresh from
 * game::ZrResource, so the panel holds no amounts of its own.
 */
#include "ui/topbar/resource_panel.h"

#include <string>

#include "engine/routines/waits.h"
#include "engine/ui/sprite.h"
#include "framework/savepage/data_manager_core.h"
#include "game/core/zr_resource.h"
#include "ui/popup/dialog_layout.h"
#include "ui/text/label_text.h"

namespace ui {

namespace {

constexpr const char* kAtlas = "Art/UI";

// An unset or destroyed counter is skipped, so a panel with fewer counters still updates the rest.
void SetCounter(const engine::Ref<NumberSweaper>& counter, game::ZrResourceTypes type) {
    if (NumberSweaper* sweaper = counter.Get()) {
        sweaper->SetNumber(game::ZrResource::Value(type), true);
    }
}

// The callers place the counters 200 apart and each background is 190 wide, which leaves a gap of
// 10 between neighbours. The background, icon and number take depths 1, 2 and 3, so the number is
// drawn on top.
NumberSweaper* Counter(engine::GameObject* parent, const char* name, const char* icon, float x) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    auto* back = object->AddComponent<engine::Sprite>();
    back->SetSprite(kAtlas, "frame_dark");
    back->type = engine::SpriteType::Sliced;
    back->SetDimensions(190, 44);
    back->SetDepth(1);
    auto* picture = engine::GameObject::Create("Icon", object)->AddComponent<engine::Sprite>();
    picture->SetSprite(kAtlas, icon);
    picture->SetDimensions(40, 40);
    picture->SetDepth(2);
    picture->transform()->SetLocalPosition({-78.0f, 0.0f, 0.0f});
    engine::Label* label = dialog::OutlinedLabel(
        object, {.name = "Number", .x = 18.0f, .width = 140, .height = 40, .fontSize = 24, .depth = 3},
        dialog::kButtonOutline);
    auto* sweaper = object->AddComponent<NumberSweaper>();
    sweaper->Number = label;
    return sweaper;
}

}  // namespace

ResourcePanel* ResourcePanel::Build(engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("ResourcePanel", parent);
    NumberSweaper* gold = Counter(object, "Gold", "Gold", -300.0f);
    NumberSweaper* gem = Counter(object, "Gem", "Gem", -100.0f);
    NumberSweaper* soul = Counter(object, "Soul", "SoulStone", 100.0f);
    NumberSweaper* red = Counter(object, "RedStone", "RedStone", 300.0f);
    auto* panel = object->AddComponent<ResourcePanel>();
    panel->Gold = gold;
    panel->Gem = gem;
    panel->Soul = soul;
    panel->RedStone = red;
    panel->TutorialGuide = gold->gameObject();
    return panel;
}

void ResourcePanel::Awake() {
    m_installed = game::ResourcePanelPort::Install(*this);
}

void ResourcePanel::Start() {
    s_instance = this;
    StartRoutine(RefreshRoutine());
}

void ResourcePanel::OnDestroy() {
    m_installed.Remove();
    // Clears the reference only if it still points here: a second panel that started before this
    // one was destroyed stays reachable.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

engine::Routine ResourcePanel::RefreshRoutine() {
    // Looks again each frame until the data has loaded, so the routine's first update already
    // reads loaded amounts.
    for (;;) {
        const framework::DataManagerCore* data = framework::DataManagerCore::Current();
        if (data != nullptr && data->IsLoadCompleted()) {
            break;
        }
        co_await engine::NextFrame{};
    }
    for (;;) {
        UpdateResource();
        co_await engine::WaitForSeconds{kRefreshSeconds};
    }
}

void ResourcePanel::UpdateResource() {
    SetCounter(Gold, game::ZrResourceTypes::Gold);
    SetCounter(Gem, game::ZrResourceTypes::Gem);
    SetCounter(Soul, game::ZrResourceTypes::SoulStone);
    SetCounter(RedStone, game::ZrResourceTypes::RedStone);
}

void ResourcePanel::Refresh() {
    if (ResourcePanel* panel = Instance()) {
        panel->UpdateResource();
    }
}

void ResourcePanel::SetVisible(bool visible) {
    if (ResourcePanel* panel = Instance()) {
        // Hiding leaves s_instance set, so a later call with true still finds the panel and can
        // show it again.
        panel->gameObject()->SetActive(visible);
    }
}

}  // namespace ui
