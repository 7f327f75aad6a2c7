#pragma once
// The status block of one store's row in the hero-battle popup: the store's upgrade level and HP
// bonus, what its heroes gain, the next level's bonus with the enemy's HP left as a bar, and the
// try buttons: the day's free try, a paid one with its gold price, or the top level's mark.
// A try asks first when it costs gold, and is paid and counted only once the screen changer has
// taken the change into the battle.

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace game {
class StoreUpgradeProgress;
}

namespace ui {

class StoreUpgradeParts : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> CurrentUpgradeStatus;
    engine::Ref<engine::Label> CurrentUpgradeLevel;
    engine::Ref<engine::Label> CurrentUpgradeEffect;
    engine::Ref<engine::GameObject> HasUpgradeParts;
    engine::Ref<engine::Label> NextEffect;
    engine::Ref<engine::Label> ProgressLabel;
    engine::Ref<engine::Widget> Progress;
    engine::Ref<engine::GameObject> Buttons;
    engine::Ref<engine::GameObject> FreeTry;
    engine::Ref<engine::GameObject> TryAgain;
    engine::Ref<engine::Label> TryPrice;
    engine::Ref<engine::GameObject> NextEffectTitle;
    engine::Ref<engine::GameObject> MaxLevelButton;
    engine::Ref<engine::GameObject> HasLevelButton;
    engine::Ref<engine::GameObject> TryTomorrow;
    engine::Ref<engine::Label> TargetedTypeDesc;

    // Shows the progress and redraws; none hides the block.
    void Show(game::StoreUpgradeProgress* progress);
    void Hide() { SetVisible(false); }
    void OnTouchUpgrade();

    game::StoreUpgradeProgress* ShownProgress() const { return m_progress; }

    // "{0:#,##0.0}%" of the enemy's HP left at a share p of it dealt.
    static std::string RemainText(float dealt);

    // Builds the block's parts under the row's body, its try buttons bound to OnTouchUpgrade.
    static StoreUpgradeParts* Build(engine::GameObject* body);

private:
    void SetVisible(bool visible);
    void Redraw();
    // Starts the battle of the progress, paying and counting the try once the change is taken.
    static void StartTry(game::StoreUpgradeProgress& progress);

    game::StoreUpgradeProgress* m_progress = nullptr;
};

}  // namespace ui
