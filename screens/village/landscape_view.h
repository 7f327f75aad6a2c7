#pragma once
// LandscapeView: the village's bands under and behind the store strip: the bottom, the road, the
// ground under the stores, the back sky and the mountains, laid out by its prepare routine and
// sized to the strip's width. The road's picture is one of the roads "road_{0}".

#include <cstdint>
#include <string>

#include "engine/ui/sprite.h"
#include "ui/widgets/startup_object.h"

namespace screens {

class LandscapeView : public ui::StartupObject {
public:
    static constexpr const char* kAtlas = "Art/Town";
    // The landscape reaches this far past the last store cell.
    static constexpr int32_t kTrailingWidth = 450;

    static LandscapeView* Instance() { return m_instance.Get(); }

    engine::Ref<engine::Widget> LandscapeViewArea;
    engine::Ref<engine::Widget> BackSky;
    engine::Ref<engine::Widget> CatTowerGround;
    engine::Ref<engine::Sprite> Road;
    engine::Ref<engine::Widget> Bottom;
    engine::Ref<engine::Widget> Mountain;

    static std::string RoadSprite(int32_t index);
    static void SetRoadImage(int32_t index);
    // Every band as wide as the cells plus the strip's header and trailing land.
    static void UpdateWidth(int32_t width);

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Routine prepare() override;

private:
    static inline engine::Ref<LandscapeView> m_instance;
};

}  // namespace screens
