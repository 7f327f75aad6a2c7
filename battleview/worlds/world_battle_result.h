#pragma once
// The world maps' result panels over their battle screens: the won or lost title and its line.
// OK leads back to the map. After a win in the second world, when a later village can be
// entered, the panel also offers repeat mode: with it on, a 5 s countdown on the switch's label
// drops the won village's reward throw, marks it cleared and enters the next village, asking the
// screen changer again on every fixed step until it takes the change.

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/ports/world_battle_view_port.h"
#include "ui/widgets/zr_check_box.h"

namespace battleview {

class WorldBattleResult : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> WinTitle;
    engine::Ref<engine::GameObject> LoseTitle;
    engine::Ref<engine::Label> ResultLabel;

    virtual void Show(bool win);
    virtual void OnTouchOk();

protected:
    explicit WorldBattleResult(game::WorldMap map) : m_map(map) {}

private:
    game::WorldMap m_map;
};

class FirstWorldBattleResult : public WorldBattleResult {
public:
    FirstWorldBattleResult() : WorldBattleResult(game::WorldMap::First) {}
};

class SecondWorldBattleResult : public WorldBattleResult {
public:
    static constexpr float kRepeatSeconds = 5.0f;

    engine::Ref<engine::GameObject> RepeatModePanel;
    engine::Ref<ui::ZrCheckBox> RepeatMode;
    float RepeatCounter = 0.0f;

    SecondWorldBattleResult() : WorldBattleResult(game::WorldMap::Second) {}

    void Show(bool win) override;
    void OnTouchOk() override;
    // The first village after the current one (up to the last) that can be entered; -1: none.
    static int32_t findNextStage();
    void UpdateRepeatText();
    bool CanDoRepeat() const { return m_canDoRepeat; }
    int32_t NextStage() const { return m_nextStage; }

protected:
    void FixedUpdate() override;

private:
    int32_t m_nextStage = -1;
    bool m_canDoRepeat = false;
    bool m_starting = false;
};

}  // namespace battleview
