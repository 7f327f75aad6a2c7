#pragma once
// The small health bar shown with a unit (under a hero in battle, over the dungeon's monster):
// a red or blue fill scaled by the health fraction with an optional number, a shield bar over it
// while a shield lasts, the invincibility icon with its count and the store-upgrade badge. It
// shows what it is given and computes nothing from the game. Made from the template
// "Prefab/Stuffs/UnitHPBar"; not pooled. Destroyed with its parent, it ignores further calls.

#include <cstdint>
#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/battle/unit_hp_bar_port.h"

namespace battleview {

// The template's widgets, on the bar's root.
class UnitHPBarParts : public engine::Behaviour {
public:
    engine::Ref<engine::Sprite> Frame;
    engine::Ref<engine::Sprite> Progress;
    engine::Ref<engine::Label> ProgressLabel;
    engine::Ref<engine::GameObject> InvincibleShield;
    engine::Ref<engine::Label> InvincibleCount;
    engine::Ref<engine::GameObject> StoreUpg;
    engine::Ref<engine::Label> StoreUpgLevel;
    engine::Ref<engine::GameObject> Shield;
};

class UnitHPBar : public game::UnitHPBarPort {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/UnitHPBar";

    // A new bar at the root; none without its template.
    static std::shared_ptr<UnitHPBar> Get();
    // Registers the template (with the interface atlas it draws from) unless it stands already.
    static void RegisterTemplate();

    explicit UnitHPBar(engine::GameObject* root);
    UnitHPBar(const UnitHPBar&) = delete;
    UnitHPBar& operator=(const UnitHPBar&) = delete;
    // A bar dropped without Return goes too.
    ~UnitHPBar() override;

    // Under the view's object at the local position, scale 1; the number shows only with
    // needLabel; the invincibility icon and the shield bar hide; "ui_hp_red" or "ui_hp_blue".
    void Setup(game::UnitViewPort* parent, const engine::Vector3& position, bool isRed,
               bool needLabel) override;
    void Setup(engine::Transform* parent, const engine::Vector3& position, bool isRed, bool needLabel);
    void SetActive(bool active) override;
    // Fill = current / max clamped to 0..1 (hiding the shield bar); the number as "#,##0".
    void SetProgress(int64_t max, int64_t current) override;
    void SetProgress(float progress);
    void SetShieldProgress(float progress) override;
    // The icon shows or hides on a change of `enabled` (placed right of the frame); while it
    // stays, the count shows when above 0.
    void SetInvincible(bool enabled, int32_t count) override;
    // The badge shows for a level above 0; its label is the level, also 0.
    void SetStoreUpgrade(int32_t level) override;
    void Refresh() override;
    void Return() override;

    engine::GameObject* GetSceneObject() const { return m_root.Get(); }
    const UnitHPBarParts* Parts() const { return m_parts.Get(); }

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<UnitHPBarParts> m_parts;
    bool m_bIsShield = false;
};

}  // namespace battleview
