/*
 * Lends skeletons to unit views and collects them again. Get goes through Take, which prefers an
 * idle skeleton and otherwise instantiates one from a template; Return puts the skeleton back into
 * an idle list. Store type and name must be the same on both sides, or a returned skeleton is
 * never found again.
 */
#include "battleview/units/unit_skeleton_holder.h"

#include <string>

#include "battleview/units/director_object.h"
#include "battleview/units/hero_unit_view.h"
#include "battleview/units/monster_unit_view.h"
#include "battleview/units/raid_unit_view.h"
#include "battleview/units/skeleton_list.h"
#include "battleview/units/unit_skeleton_templates.h"
#include "battleview/units/zombie_unit_view.h"
#include "engine/core/log.h"

namespace battleview {
namespace {

constexpr engine::Vector3 kParkedPosition{-10000.0f, -100000.0f, 0.0f};

// The last idle skeleton of the list (skipping any that is gone), or a new one from the template
// of the name, loaded from folder + name on first need.
template <typename Store, typename TemplateStore = Store>
SkeletonView* Take(const std::string& name, const char* folder) {
    auto& idle = SkeletonList<Store>::Get(name);
    while (!idle.empty()) {
        // The entry is removed before it is tested, so references to destroyed skeletons are
        // cleared out along the way and the loop is sure to end.
        SkeletonView* skeleton = idle.back().Get();
        idle.pop_back();
        if (skeleton != nullptr) {
            return skeleton;
        }
    }
    const std::string* objectTemplate = SkeletonList<TemplateStore>::GetObject(name);
    // The path is folder plus name, such as "Prefab/Heros/" + "heros_01". It is recorded only when
    // loading succeeds, so a failed name is tried again on the next request.
    if (objectTemplate == nullptr) {
        const std::string path = folder + name;
        if (LoadUnitSkeletonTemplate(path)) {
            SkeletonList<TemplateStore>::SetObject(name, path);
            objectTemplate = SkeletonList<TemplateStore>::GetObject(name);
        }
    }
    return objectTemplate != nullptr ? InstantiateUnitSkeleton(*objectTemplate) : nullptr;
}

// Moves the skeleton out from under its view, so that destroying the view's object does not take
// it along. Scale and position come after the parent because they are relative to it.
void Park(SkeletonView& skeleton, engine::GameObject& director) {
    engine::Transform* transform = skeleton.Transform();
    transform->SetParent(director.transform(), false);
    transform->SetLocalScale(engine::Vector3::One());
    transform->SetLocalPosition(kParkedPosition);
}

}  // namespace

SkeletonView* UnitSkeletonHolder::Get(const game::HeroSkin& skin) {
    SkeletonView* skeleton = Take<game::HeroSkin>(skin.Prefab, "Prefab/Heros/");
    if (skeleton == nullptr) {
        engine::Log::Error("Can not Instantiate Skin : {} - {}", skin.Prefab, skin.Skin);
        return nullptr;
    }
    // The idle lists are keyed by prefab alone, so a reused skeleton may still wear another skin
    // of that prefab.
    skeleton->SetSkin(skin.Skin);
    skeleton->gameObject()->SetActive(true);
    return skeleton;
}

SkeletonView* UnitSkeletonHolder::Get(const game::MonsterSkin& skin) {
    SkeletonView* skeleton = Take<game::MonsterSkin>(skin.Prefab, "Prefab/Monsters/");
    // Unlike for heroes, a missing monster skeleton is not logged; the caller just gets null.
    if (skeleton != nullptr) {
        skeleton->SetSkin(skin.Skin);
        skeleton->gameObject()->SetActive(true);
    }
    return skeleton;
}

SkeletonView* UnitSkeletonHolder::Get(const DragonSkin& skin) {
    // Dragons keep their own idle lists but share the monsters' template table.
    SkeletonView* skeleton = Take<game::RaidType, game::MonsterSkin>(skin.TemplateName, "Prefab/Dragons/");
    // A reused dragon was deactivated by its Return and has to be switched on again.
    if (skeleton != nullptr) {
        skeleton->gameObject()->SetActive(true);
    }
    return skeleton;
}

void UnitSkeletonHolder::Return(HeroUnitView& view) {
    SkeletonView* skeleton = view.SkeletonView();
    engine::GameObject* director = DirectorObject();
    // With nothing to pool or nowhere to park it, the skeleton stays where it is, under the view.
    if (skeleton == nullptr || director == nullptr) {
        return;
    }
    Park(*skeleton, *director);
    SkeletonList<game::HeroSkin>::Get(view.Skin().Prefab).push_back(skeleton);
}

void UnitSkeletonHolder::Return(MonsterUnitView& view) {
    SkeletonView* skeleton = view.SkeletonView();
    engine::GameObject* director = DirectorObject();
    if (skeleton == nullptr || director == nullptr) {
        return;
    }
    SkeletonList<game::MonsterSkin>::Get(view.Skin().Prefab).push_back(skeleton);
    Park(*skeleton, *director);
}

void UnitSkeletonHolder::Return(ZombieUnitView& view) {
    SkeletonView* skeleton = view.SkeletonView();
    engine::GameObject* director = DirectorObject();
    if (skeleton == nullptr || director == nullptr) {
        return;
    }
    // Zombies use the monsters' store, so this skeleton may next serve a monster of the same
    // prefab.
    SkeletonList<game::MonsterSkin>::Get(view.Skin().Prefab).push_back(skeleton);
    // The zombie stands at its own height again and its skeleton walks while it is parked.
    view.MovingMotion();
    Park(*skeleton, *director);
}

void UnitSkeletonHolder::Return(RaidUnitView& view) {
    SkeletonView* skeleton = view.SkeletonView();
    engine::GameObject* director = DirectorObject();
    // The type must map to a dragon skin, since its template name is the key of the idle list.
    const std::optional<DragonSkin> skin = DragonSkin::From(view.Type());
    if (skeleton == nullptr || director == nullptr || !skin) {
        return;
    }
    SkeletonList<game::RaidType>::Get(skin->TemplateName).push_back(skeleton);
    skeleton->gameObject()->SetActive(false);
    // Being inactive, the dragon needs no parking place; its local scale and position are kept.
    skeleton->Transform()->SetParent(director->transform(), false);
}

}  // namespace battleview
