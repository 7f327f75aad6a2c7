/*
 * Flies pooled sprite missiles from a shooter to a fixed point and lands them. Get takes a copy
 * and loads its data row, Place sets it at the shooter and lists it under its screen stage, and
 * Fire moves it to the effect panel and works out its heading, in that order. DoUpdateParallel
 * gathers the fired missiles into arrays, runs the job on them and calls DoImpact on those that
 * arrived. Landing and CleanUp both end in Return, which unlists the copy and pools it. The lists
 * and arrays live in one per-run store.
 */
#include "battleview/effects/sprite_missile_view.h"

#include <cmath>

#include "battleview/effects/unit_missile_impact.h"
#include "battleview/effects/unit_missile_view_job.h"
#include "battleview/units/unit_view.h"
#include "engine/core/time.h"
#include "engine/runtime/per_run.h"
#include "engine/ui/sprite.h"
#include "game/core/sound_manager.h"

namespace battleview {
namespace {

constexpr int kStages = static_cast<int>(game::ScreenStage::NumberOfStage);
constexpr float kRadiansToDegrees = 57.29578f;

// There is one list for each screen stage, indexed by the stage's value. A missile is in one list
// at most, and its m_bIsListed and m_stage say which.
struct Missiles {
    std::array<std::vector<engine::Ref<SpriteMissileView>>, kStages> active;
    bool dungeonActive = true;
    // The job's arrays, kept between frames so a warm frame allocates nothing.
    std::vector<SpriteMissileView*> flying;
    // The work arrays run in step with flying: index i means the same missile in each of them.
    std::vector<uint32_t> flights;
    std::vector<engine::Transform*> transforms;
    std::vector<uint8_t> isCompleted;
    std::vector<engine::Vector3> directions;
    std::vector<engine::Vector3> destinations;
    std::vector<int32_t> speed;
};

Missiles& Store() {
    return engine::PerRun<Missiles>();
}

// NumberOfStage also stands for "no screen", so a stage has to pass this test before it is used as
// an index.
bool Listed(game::ScreenStage stage) {
    const int value = static_cast<int>(stage);
    return value >= 0 && value < kStages;
}

void Unlist(SpriteMissileView* missile, game::ScreenStage stage) {
    if (!Listed(stage)) {
        return;
    }
    auto& list = Store().active[static_cast<size_t>(stage)];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->Get() == missile) {
            // Erasing makes the iterator invalid, so the function returns at once. One removal is
            // enough, as a missile is listed only once.
            list.erase(it);
            return;
        }
    }
}

}  // namespace

// Several battles share a screen: both towers give ChallengeTower and the four raids give
// WorldRaid. A battle not named here gives NumberOfStage, which Listed turns down, so its missiles
// enter no list.
game::ScreenStage ScreenOfBattle(game::BattleStage stage) {
    using game::BattleStage;
    using game::ScreenStage;
    switch (stage) {
        case BattleStage::Dungeon:
            return ScreenStage::Dungeon;
        case BattleStage::ChallengeTower:
        case BattleStage::HardTower:
            return ScreenStage::ChallengeTower;
        case BattleStage::Raid1:
        case BattleStage::Raid2:
        case BattleStage::Raid3:
        case BattleStage::Raid4:
            return ScreenStage::WorldRaid;
        case BattleStage::StoreUpgradeBattle:
            return ScreenStage::StoreUpgradeBattle;
        case BattleStage::WorldBattle:
        case BattleStage::SecondWorldBattle:
            return ScreenStage::WorldBattle;
        case BattleStage::WarTower:
            return ScreenStage::WarTower;
        default:
            return ScreenStage::NumberOfStage;
    }
}

std::string EffectSortingLayer(game::ScreenStage stage) {
    if (stage == game::ScreenStage::Dungeon) {
        return "Effects";
    }
    return Listed(stage) ? "OverVillageEffect" : "";
}

void SpriteMissileView::BuildTemplate(engine::GameObject& root) {
    auto* missile = root.AddComponent<SpriteMissileView>();
    auto* image = engine::GameObject::Create("Image", &root)->AddComponent<engine::Sprite>();
    image->SetAtlas(kInterfaceAtlas);
    image->SetDimensions(48, 48);
    missile->m_image = image;
    root.SetActive(false);
}

framework::Hook<bool(game::ScreenStage)>& SpriteMissileView::LowPerformance() {
    // Made on first use, so callers in other units need not care in which order statics are built.
    static framework::Hook<bool(game::ScreenStage)> lowPerformance{false};
    return lowPerformance;
}

bool SpriteMissileView::DungeonActive() {
    return Store().dungeonActive;
}

void SpriteMissileView::SetDungeonActive(bool active) {
    Store().dungeonActive = active;
}

std::size_t SpriteMissileView::ActiveCount(game::ScreenStage stage) {
    return Listed(stage) ? Store().active[static_cast<size_t>(stage)].size() : 0;
}

SpriteMissileView* SpriteMissileView::Get(const game::UnitMissileDataRow& row) {
    SpriteMissileView* missile = getInstance(TemplatePath);
    if (missile == nullptr) {
        return nullptr;
    }
    // A pooled copy may still carry marks of its last flight, so the fired flag and the callback
    // are cleared before the new row goes in.
    missile->m_bIsFired = false;
    missile->m_callback = nullptr;
    missile->m_data = row;
    for (size_t i = 0; i < missile->m_spriteNames.size(); ++i) {
        // Builds the names of the animation pictures: a Prefab of "arrow" gives "arrow_0",
        // "arrow_1" and so on. The number is a single character, so this scheme holds for ten
        // names at most.
        missile->m_spriteNames[i].assign(row.Prefab).append("_").push_back(static_cast<char>('0' + i));
    }
    return missile;
}

void SpriteMissileView::Place(UnitView& from, game::BattleStage battleStage,
                              const std::optional<std::string>& impactEffect) {
    const game::ScreenStage stage = ScreenOfBattle(battleStage);
    m_battleStage = battleStage;
    engine::Sprite* image = m_image.Get();
    if (stage != game::ScreenStage::NumberOfStage && image != nullptr) {
        // A missile whose battle is not on the current screen is not drawn, but it still flies and
        // lands.
        image->SetEnabled(stage == game::ScreenPort::Current().CurrentScreen());
    }
    engine::Transform* self = transform();
    engine::Transform* shooter = from.GetTransform();
    m_shooter = &from;
    m_parentView = from.GetSceneObject();
    self->SetParent(shooter->Parent());
    // The shooter's scale is kept for updateSprite, which puts it on the picture; the missile's
    // own scale stays 1.
    m_scaleManip = shooter->LocalScale();
    self->SetLocalScale(engine::Vector3::One());
    self->SetLocalEulerAngles({});
    // Has to come before m_stage changes, because Unlist searches the list of the old stage.
    // Placing again on the same stage keeps the entry.
    if (m_bIsListed && stage != m_stage) {
        Unlist(this, m_stage);
        m_bIsListed = false;
    }
    m_stage = stage;
    self->SetLocalPosition(shooter->LocalPosition());
    m_direction = from.Direction();
    // Facing left is a half turn about y, which mirrors both the picture and the offset below.
    self->SetLocalEulerAngles(m_direction == game::UnitDirection::Right
                                  ? engine::Vector3{0.0f, 0.0f, 0.0f}
                                  : engine::Vector3{0.0f, 180.0f, 0.0f});
    if (image != nullptr) {
        engine::Transform* sprite = image->transform();
        sprite->SetLocalPosition(
            {-2.0f * static_cast<float>(m_data.OffsetX), static_cast<float>(m_data.OffsetY), 0.0f});
        // The picture is moved by the offset, the missile is put where the picture then stands,
        // and the picture goes back to the centre. This way facing and parent are counted in.
        // OffsetX 10 and OffsetY 5 move the picture to (-20, 5); under an unscaled, unturned
        // parent, a missile facing left ends 20 to the right of the shooter and 5 above.
        self->SetPosition(sprite->Position());
        sprite->SetLocalPosition({});
    }
    m_impactEffect = impactEffect;
    if (Listed(stage) && !m_bIsListed) {
        Store().active[static_cast<size_t>(stage)].push_back(engine::Ref<SpriteMissileView>(this));
        m_bIsListed = true;
    }
}

SpriteMissileView* SpriteMissileView::Clone() {
    SpriteMissileView* copy = Get(m_data);
    // Placing needs the shooter, so both it and the Ref to its scene object must still hold.
    // Otherwise the copy comes back unplaced.
    if (copy != nullptr && m_shooter != nullptr && m_parentView) {
        copy->Place(*m_shooter, m_battleStage, m_impactEffect);
    }
    return copy;
}

void SpriteMissileView::Fire(engine::Transform* effectPanel, engine::Transform* to,
                             std::function<void()> callback, const engine::Vector3& offset) {
    engine::Transform* self = transform();
    // World position and local scale are read before the change of parent and put back after it,
    // so the missile does not jump when it moves to the panel.
    const engine::Vector3 world = self->Position();
    const engine::Vector3 scale = self->LocalScale();
    self->SetParent(effectPanel);
    self->SetPosition(world);
    self->SetLocalScale(scale);
    gameObject()->SetActive(true);
    engine::Vector3 target = to != nullptr ? to->Position() : world;
    if (effectPanel != nullptr) {
        // The flight is reckoned in local positions, so the target is turned into the panel's
        // space, and the offset added after that is in panel units. The target is read once: if it
        // moves later, the missile does not follow.
        target = effectPanel->InverseTransformPoint(target);
    }
    m_targetPosition = target + offset;
    m_index = 0;
    m_bIsFired = true;
    // Each firing gets a new number, which lets DoUpdateParallel tell a missile fired anew from
    // the flight it gathered.
    ++m_flight;
    m_timeDelta = 0.0f;
    updateSprite();
    // Stored before the length test below, since a missile that is already there lands at once and
    // DoImpact needs its callback.
    m_callback = std::move(callback);
    fireLinear();
    const float length = std::sqrt(m_moveDelta.x * m_moveDelta.x + m_moveDelta.y * m_moveDelta.y);
    // fireLinear leaves a heading of length 1, or zero. Written as a negation, the test also
    // catches a length that is not a number.
    if (!(length > 0.0f)) {
        // Already there: no heading to fly along, so it lands now.
        m_moveDelta = {};
        DoImpact();
    }
}

// Turns the way to the target into a flat heading of length 1 and points the picture along it. A
// difference of (30, 40) has length 50, so the heading is (0.6, 0.8) and the picture turns about
// 53 degrees.
void SpriteMissileView::fireLinear() {
    const engine::Vector3 delta = m_targetPosition - transform()->LocalPosition();
    m_moveDelta = {delta.x, delta.y, 0.0f};
    if (engine::Sprite* image = m_image.Get()) {
        if (m_direction == game::UnitDirection::Right) {
            const float angle = std::atan2(delta.y, delta.x) * kRadiansToDegrees;
            image->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
        } else {
            // The missile is already turned half round about y, so the angle is measured from the
            // leftward axis and its sign reversed. For (-30, 40) atan2(-40, 30) gives about -53,
            // and the picture turns 53 degrees, up and to the left.
            const float angle = std::atan2(-delta.y, -delta.x) * kRadiansToDegrees;
            image->transform()->SetLocalEulerAngles({0.0f, 0.0f, -angle});
        }
    }
    const float length = std::sqrt(m_moveDelta.x * m_moveDelta.x + m_moveDelta.y * m_moveDelta.y);
    // A zero difference stays zero and is not divided by; Fire then lands the missile.
    if (length > 0.0f) {
        m_moveDelta.x /= length;
        m_moveDelta.y /= length;
    }
}

void SpriteMissileView::updateSprite() {
    if (engine::Sprite* image = m_image.Get()) {
        image->SetSpriteName(m_spriteNames[static_cast<size_t>(m_index)]);
        image->MakePixelPerfect();
        // The row's scale is multiplied by the shooter's: 2 and 0.5 give a picture at its plain
        // size.
        image->transform()->SetLocalScale(
            {m_data.Scale * m_scaleManip.x, m_data.Scale * m_scaleManip.y, 0.0f});
    }
    // Steps through 0, 1, 2 and back to 0, ready for the next call.
    m_index = (m_index + 1) % 3;
}

void SpriteMissileView::LateUpdate() {
    m_timeDelta += engine::Time::DeltaTime();
    if (m_timeDelta >= kFrameTime) {
        // Keeps the remainder, so the rhythm does not drift. A long frame moves the animation on
        // by one picture only: with a frame time of 0.1, a total of 0.25 leaves 0.05 after a
        // single step.
        m_timeDelta = std::fmod(m_timeDelta, kFrameTime);
        updateSprite();
    }
}

// Only the raid and tower screens ask the hook; elsewhere the impact is shown.
bool SpriteMissileView::HideImpact() const {
    if (m_stage == game::ScreenStage::WorldRaid || m_stage == game::ScreenStage::ChallengeTower) {
        return LowPerformance()(m_stage);
    }
    return false;
}

void SpriteMissileView::DoImpact() {
    // Taken first: whatever the callback does, this flight's callback runs once.
    std::function<void()> callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) {
        callback();
    }
    // The sound, like the picture, needs an impact effect and the missile's own screen in front.
    // HideImpact drops the picture alone and leaves the sound.
    if (m_impactEffect && m_stage == game::ScreenPort::Current().CurrentScreen()) {
        if (!HideImpact()) {
            if (UnitMissileImpact* impact = UnitMissileImpact::Get(*m_impactEffect)) {
                impact->Place(*transform(), EffectSortingLayer(m_stage));
                impact->Play();
                impact->transform()->SetLocalEulerAngles(m_direction == game::UnitDirection::Right
                                                             ? engine::Vector3{}
                                                             : engine::Vector3{0.0f, 180.0f, 0.0f});
            }
        }
        game::SoundManager::PlayHeroAttack();
    }
    m_bIsFired = false;
    Return();
}

void SpriteMissileView::Return() {
    m_bIsFired = false;
    m_callback = nullptr;
    if (m_bIsListed) {
        // Needs the m_stage under which the missile was listed, so that must not change before
        // this call.
        Unlist(this, m_stage);
        m_bIsListed = false;
    }
    m_shooter = nullptr;
    m_parentView.Reset();
    MonoObjectPool<SpriteMissileView>::Return(this);
}

engine::Vector3 SpriteMissileView::LocalScale() const {
    return transform()->LocalScale();
}

void SpriteMissileView::SetLocalScale(const engine::Vector3& scale) {
    transform()->SetLocalScale(scale);
}

void SpriteMissileView::CleanUp(game::ScreenStage stage) {
    if (!Listed(stage)) {
        return;
    }
    // Works on a copy, because each Return erases its missile from the list that would otherwise
    // be walked.
    const std::vector<engine::Ref<SpriteMissileView>> copy = Store().active[static_cast<size_t>(stage)];
    for (const auto& missile : copy) {
        if (SpriteMissileView* alive = missile.Get()) {
            alive->Return();
        }
    }
    Store().active[static_cast<size_t>(stage)].clear();
}

void SpriteMissileView::DoUpdateParallel(float deltaTime) {
    Missiles& store = Store();
    store.flying.clear();
    store.flights.clear();
    store.transforms.clear();
    store.directions.clear();
    store.destinations.clear();
    store.speed.clear();
    for (int stage = 0; stage < kStages; ++stage) {
        // While the dungeon is switched off its missiles stay listed and stand still, and they fly
        // on once it is switched back on.
        if (stage == static_cast<int>(game::ScreenStage::Dungeon) && !store.dungeonActive) {
            continue;
        }
        auto& list = store.active[static_cast<size_t>(stage)];
        // Missiles whose objects went with their scene are dropped from the list.
        std::erase_if(list, [](const engine::Ref<SpriteMissileView>& missile) { return !missile; });
        for (const auto& ref : list) {
            SpriteMissileView* missile = ref.Get();
            // Get cannot give null here, as empty Refs have just been erased. Missiles that are
            // placed but not yet fired are passed over.
            if (!missile->m_bIsFired) {
                continue;
            }
            store.flying.push_back(missile);
            store.flights.push_back(missile->m_flight);
            store.transforms.push_back(missile->transform());
            store.directions.push_back(missile->m_moveDelta);
            store.destinations.push_back(missile->m_targetPosition);
            store.speed.push_back(missile->m_data.Speed);
        }
    }
    if (store.flying.empty()) {
        return;
    }
    // Sized to this frame's missiles and set to zero, so no landing is carried over from the frame
    // before.
    store.isCompleted.assign(store.flying.size(), 0);
    const UnitMissileViewJob job{store.isCompleted, store.directions, store.destinations, store.speed,
                                 deltaTime};
    job.Run(store.transforms);
    // Landings are handled after the job and from the gathered arrays, not from the lists, because
    // DoImpact takes missiles out of the lists and its callbacks may fire new ones.
    for (size_t i = 0; i < store.flying.size(); ++i) {
        // A callback of an earlier landing may have returned this missile, or even fired it anew.
        SpriteMissileView* missile = store.flying[i];
        if (store.isCompleted[i] != 0 && missile->m_bIsFired && missile->m_flight == store.flights[i]) {
            missile->DoImpact();
        }
    }
}

}  // namespace battleview
