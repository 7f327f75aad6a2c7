#pragma once
// The first world's map: a flag per stage of "Data/World" (tapped, it asks and enters the stage's
// battle through the screen changer; a cleared flag stays cleared), the cleared-stages counter,
// the four idle reward slots, the waiting panel counting down to the next challenge, and the exit and
// second-world buttons. Without a server clock no time shows and every open flag answers "TryABitLater".
// The map scrolls under its interface; the offset is saved with the page and shown again at the
// next opening. The menu of reward slots folds away to the left and comes back.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "screens/worlds/world_battle_reward_view.h"
#include "screens/worlds/world_mini_map.h"

namespace screens {

class WorldFlag : public engine::Behaviour {
public:
    static constexpr const char* kClearedSprite = "ui_flag_12";
    static constexpr float kClearedScale = 1.6f;
    static constexpr const char* kOpenAtlas = "Art/World";
    static constexpr const char* kOpenSprite = "world_flag_open";

    engine::Ref<engine::Sprite> FlagImage;
    engine::Ref<engine::Label> Label;

    void SetStage(int32_t stage);
    int32_t Stage() const { return m_stage; }
    // A cleared stage's flag turns to the cleared one for good.
    void UpdateData();
    void OnTouch();

private:
    int32_t m_stage = 0;
};

class WorldBattleFlags : public engine::Behaviour {
public:
    std::vector<engine::Ref<WorldFlag>> Flags;
    // Run by a drag that starts on a flag (the drag moves the map all the same).
    std::function<void()> OnDragFlag;

    // Lays out count flags along the map's trail (once), numbers them in their order and shows
    // their state.
    void Build(int32_t count);
    void Collect();
    WorldFlag* Of(int32_t stage) const;
};

class WorldViewController : public engine::Behaviour {
public:
    engine::Ref<WorldBattleFlags> Flags;
    engine::Ref<engine::GameObject> UI;
    engine::Ref<engine::GameObject> WorldMap;
    // Its local position is the map's scroll offset.
    engine::Ref<engine::ScrollView> WorldMapScrollView;
    engine::Ref<engine::Label> ClearedStages;
    engine::Ref<engine::GameObject> NeedMoreTimePanel;
    engine::Ref<engine::Label> NeedTime;
    // Index = reward slot.
    std::array<engine::Ref<WorldBattleRewardView>, 4> RewardViews;
    engine::Ref<WorldMiniMap> MiniMap;
    // Slide the menu away (forward) and back (reverse).
    std::vector<engine::Ref<engine::TweenPosition>> MenuFlipTweens;
    engine::Ref<engine::GameObject> FlipButton;

    // The map shown last; none before the first Show.
    static WorldViewController* Instance();

    void Show();
    void Close();
    void OnTouchExit();
    void OnTouchWorld2();
    // Folds the menu away or brings it back; the button hides while it slides.
    void OnTouchMenuFlip();
    bool MenuShowing() const { return m_bMenuShowing; }
    // Hidden while the next challenge may start; else the time left "{0:D2}:{1:D2}".
    void UpdateWaitingTime();

    // The stage's rewards fly from its flag's number to the daily amounts of the slots (kinds)
    // they raised, over the interface: the first 50 units left of the number, the others 50 above.
    void ThrowStageRewards(int32_t stage, const std::vector<int32_t>& kinds);
    // The resource type a slot's throw shows, by slot.
    static int32_t ThrowTypeOf(int32_t kind);

    // "mm:ss" of whole seconds.
    static std::string WaitingText(int64_t seconds);

protected:
    void FixedUpdate() override { UpdateWaitingTime(); }
    // Keeps the scroll offset in the page.
    void LateUpdate() override;

private:
    // Moves the map to the saved offset.
    void RestoreMapPosition();

    bool m_bMenuShowing = true;
};

}  // namespace screens
