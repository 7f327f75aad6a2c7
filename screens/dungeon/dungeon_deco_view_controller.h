#pragma once
// The dungeon decorations the player has bought, shown in the dungeon, each timed one with a
// charge bar that shrinks from full to nothing as its timer fills; the soul shrine shows while
// the soul auto-collect time runs. The bars move only while the main screen shows.
// (The class keeps the game's own spelling, "Dungen".)

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace screens {

class DungenDecoViewController : public engine::Behaviour {
public:
    // Set in the scene: one object per dungeon decoration type (14), and one charge bar per type
    // 0..12 (an entry may be empty).
    std::vector<engine::Ref<engine::GameObject>> Decos;
    std::vector<engine::Ref<engine::Transform>> NeedTimeProgress;

    // Shows the bought decorations.
    void CheckDecos();
    // The charge bars anew.
    void UpdateProgress();

    bool IsActivated(size_t index) const { return index < m_isActivated.size() && m_isActivated[index]; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<bool> m_isActivated;
};

}  // namespace screens
