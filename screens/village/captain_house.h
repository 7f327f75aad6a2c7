#pragma once
// CaptainHouse: the captain's house in the village. A tap opens the captain upgrade (once the
// game has that popup). While the captain waits to revive after falling in the dungeon, the house
// is greyed and carries a revive timer, a filling bar and a minutes:seconds countdown, that the
// captain's waiting state drives. Its door is where the captain walks out towards the dungeon;
// its ready-for-battle marker goes when the captain is sent into the dungeon.

#include <string>

#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace screens {

class CaptainHouse : public engine::Behaviour {
public:
    static CaptainHouse* Instance() { return m_instance.Get(); }

    engine::Ref<engine::GameObject> Door;
    engine::Ref<engine::Sprite> Image;
    engine::Ref<engine::GameObject> Timer;
    engine::Ref<engine::Sprite> TimerProgress;
    engine::Ref<engine::Label> TimerRemainTime;
    engine::Ref<engine::GameObject> ReadyForBattle;

    void OnTouchHouse();
    static engine::Vector3 GetWorldPositionOfDoor();
    void SetTimerVisible(bool visible);
    void UpdateTimer();
    void SetReadyForBattle(bool ready);

    // The timer's share and text for seconds left of a wait of full seconds.
    static float TimerFill(float remain, float full);
    static std::string TimerText(float remain);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CaptainHouse> m_instance;
};

// CatPackageButton: a village button meant to offer a hero package. Its product chooser never
// finds a product, so nothing shows it: it starts hidden and stays so.
class CatPackageButton : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> Collider;
    bool IsShowing = false;

    static bool CanShow();
    void Show();
    void Hide();
    void OnTouchPackage() {}

protected:
    void Start() override;
};

}  // namespace screens
