#pragma once
// The buff bar of the main screen's top: the active timed buffs, each as an icon with its
// remaining time ("{0:D2}:{1:D2}", minutes and seconds, no hours), the longest first (equal
// times in buff order), refilled every fixed step. A start-up view, prepared at once.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/balance/balance_types.h"
#include "ui/widgets/startup_object.h"

namespace ui {

class TopBarBuffSlot : public engine::Behaviour {
public:
    static constexpr int32_t kNone = 6;

    engine::Ref<engine::Sprite> Icon;
    engine::Ref<engine::Label> RemainTime;

    // The sprite of a buff type's icon; none for a type outside the six.
    static const char* IconOf(int32_t type);
    static std::string RemainText(int32_t seconds);

    void Set(int32_t type);
    void Hide();
    void UpdateRemainTime();
    int32_t CurrentType() const { return m_curType; }

private:
    int32_t m_curType = kNone;
};

class TopBarBuffs : public StartupObject {
public:
    std::vector<engine::Ref<TopBarBuffSlot>> Slots;

    static TopBarBuffs* Instance() { return m_instance.Get(); }
    // Refills the slots now; nothing without a bar.
    static void Refresh();
    // The active buffs as (whole seconds left, type), the longest first, ties in type order.
    static std::vector<std::pair<int32_t, int32_t>> ActiveBuffs();

    static TopBarBuffs* Build(engine::GameObject* parent);

protected:
    engine::Routine prepare() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Fill();

    static inline engine::Ref<TopBarBuffs> m_instance;
};

}  // namespace ui
