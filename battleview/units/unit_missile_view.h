#pragma once
// A hero's missile as its view sees it: taken for a missile row at an impact, placed at the view
// for the battle with the hero's impact effect, scaled up for evolved heroes and critical hits,
// then handed to the battle, which flies it. The pooled sprite missiles come with the effects;
// until they install their source no missile is made and each impact passes none.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/vector3.h"
#include "framework/hooks/hook.h"
#include "game/battle/battle_stage.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/units/unit_missile_data.h"

namespace battleview {

class UnitView;

class UnitMissileView : public game::UnitMissileViewPort {
public:
    using Source = std::function<UnitMissileView*(const game::UnitMissileDataRow& row)>;

    // A missile for the row from the source installed last; none without one.
    static UnitMissileView* Get(const game::UnitMissileDataRow& row);
    // The source answers for as long as its handle lives.
    [[nodiscard]] static framework::HookHandle InstallSource(Source source);

    // At the shooting view, for the battle's stage, showing the effect on arrival (none: none).
    virtual void Place(UnitView& from, game::BattleStage stage,
                       const std::optional<std::string>& impactEffect) = 0;
    virtual engine::Vector3 LocalScale() const = 0;
    virtual void SetLocalScale(const engine::Vector3& scale) = 0;
    void SetScale(float scale) override { SetLocalScale({scale, scale, scale}); }

private:
    static framework::Hook<UnitMissileView*(const game::UnitMissileDataRow& row)>& Sources();
};

}  // namespace battleview
