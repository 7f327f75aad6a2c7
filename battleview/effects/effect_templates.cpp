/*
 * Turns the particle lists of the effect file and the view classes' own builders into object
 * templates registered by path. RegisterEffectTemplates does the work once: it returns early when
 * the last path it registers is already there. RegisterParticleEffects parses the file and wraps
 * each entry in a closure from ParticleBuilder, while AddView takes a view class's static
 * TemplatePath and BuildTemplate. Both go through Add, which also notes the path in the one shared
 * list that EffectTemplatePaths returns.
 */
#include "battleview/effects/effect_templates.h"

#include <nlohmann/json.hpp>

#include "battleview/effects/damage_numbers.h"
#include "battleview/effects/earn_labels.h"
#include "battleview/effects/effect_type.h"
#include "battleview/effects/pet_effect.h"
#include "battleview/effects/phase_banners.h"
#include "battleview/effects/reward_throw.h"
#include "battleview/effects/skill_notifier.h"
#include "battleview/effects/sprite_missile_view.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/particle_system.h"

namespace battleview {
namespace {

constexpr const char* kEffectList = "Prefab/Effects.json";

// Takes eight hex digits, two to a channel, highest byte first: "FF800040" gives 1.0, 128/255
// (about 0.50), 0.0 and 64/255 (about 0.25). A cell that is no string or has another length gives
// the fallback.
engine::Color ReadColor(const nlohmann::json& cell, engine::Color fallback) {
    if (!cell.is_string() || cell.get<std::string>().size() != 8) {
        return fallback;
    }
    const unsigned long value = std::stoul(cell.get<std::string>(), nullptr, 16);
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// The pair keeps the file's order and is not sorted, because not every pair is a minimum and a
// maximum: size runs from start to end, by default 16 down to 4, and gravity is an x and a y.
// Anything but an array of two numbers gives the whole fallback, never half of it.
std::pair<float, float> ReadRange(const nlohmann::json& system, const char* key,
                                  std::pair<float, float> fallback) {
    const auto it = system.find(key);
    if (it == system.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number()) {
        return fallback;
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// One particle system of the list on the object: it waits for whoever shows it to play it.
void AddParticleSystem(engine::GameObject& object, const nlohmann::json& system) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    particles->atlas = kEffectsAtlas;
    particles->sprite = system.value("sprite", "");
    particles->additive = system.value("additive", false);
    engine::ParticleSettings& settings = particles->Settings();
    settings.playOnAwake = false;
    settings.duration = system.value("duration", 1.0f);
    settings.loop = system.value("loop", false);
    settings.rate = system.value("rate", 0.0f);
    settings.burst = system.value("burst", 0);
    settings.maxParticles = system.value("max", 100);
    std::tie(settings.lifetimeMin, settings.lifetimeMax) = ReadRange(system, "lifetime", {0.5f, 1.0f});
    std::tie(settings.speedMin, settings.speedMax) = ReadRange(system, "speed", {50.0f, 100.0f});
    std::tie(settings.angleMin, settings.angleMax) = ReadRange(system, "angle", {0.0f, 360.0f});
    std::tie(settings.gravity.x, settings.gravity.y) = ReadRange(system, "gravity", {0.0f, 0.0f});
    std::tie(settings.sizeStart, settings.sizeEnd) = ReadRange(system, "size", {16.0f, 4.0f});
    // The two colours fall back separately: one that cannot be read keeps the value the new system
    // already has.
    const auto colors = system.find("color");
    if (colors != system.end() && colors->is_array() && colors->size() == 2) {
        settings.colorStart = ReadColor((*colors)[0], settings.colorStart);
        settings.colorEnd = ReadColor((*colors)[1], settings.colorEnd);
    }
}

// The list's systems: the first on the root, the others on children of it.
engine::Templates::Builder ParticleBuilder(nlohmann::json systems) {
    // The closure owns its systems, since the parsed list is a local of RegisterParticleEffects
    // and does not outlive that call. Three systems put one on the root and one each on the
    // children Particle1 and Particle2.
    return [systems = std::move(systems)](engine::GameObject& root) {
        for (size_t i = 0; i < systems.size(); ++i) {
            engine::GameObject* holder = &root;
            if (i > 0) {
                holder = engine::GameObject::Create("Particle" + std::to_string(i), &root);
            }
            AddParticleSystem(*holder, systems[i]);
        }
    };
}

std::vector<std::string>& Paths() {
    static std::vector<std::string> paths;
    return paths;
}

// A path is listed once, at the place it first took, while Register runs on every call. The path
// must be copied into the list before it is moved into Register, or the list would get a
// moved-from string.
void Add(std::string path, engine::Templates::Builder builder) {
    if (std::find(Paths().begin(), Paths().end(), path) == Paths().end()) {
        Paths().push_back(path);
    }
    engine::Templates::Register(std::move(path), std::move(builder));
}

void RegisterParticleEffects() {
    const auto text = engine::Resources::LoadText(kEffectList);
    // A missing text becomes a null value and a text that does not parse a discarded one, as parse
    // is told not to throw. Neither is an object, so the test below catches both.
    const nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!list.is_object() || !list.contains("effects") || !list["effects"].is_object()) {
        engine::Log::Error("the effect list {} is missing or unreadable", kEffectList);
        return;
    }
    const nlohmann::json& effects = list["effects"];
    for (int value = 0; value < kNumberOfEffects; ++value) {
        const auto type = static_cast<EffectType>(value);
        if (type == EffectType::PetEffect) {
            Add(EffectPath(type), PetEffect::BuildTemplate);
            continue;
        }
        if (type == EffectType::GemThrow || type == EffectType::VariousThrow) {
            Add(EffectPath(type), type == EffectType::GemThrow ? RewardThrow::BuildTemplate<GemThrow>
                                                               : RewardThrow::BuildTemplate<VariousThrow>);
            continue;
        }
        // The list is searched by name but the template registered by path, and the two differ for
        // Emergency, so its entry must be spelled "Emergency" in the file.
        const auto it = effects.find(EffectName(type));
        if (it == effects.end() || !it->is_array() || it->empty()) {
            engine::Log::Error("the effect list has no particles for {}", EffectName(type));
            continue;
        }
        Add(EffectPath(type), ParticleBuilder(*it));
    }
    // The missile impacts of the hero table and the raid dragons' attacks, by name.
    for (const char* section : {"impacts", "dragon_attacks"}) {
        // Both sections are optional and skipped without a log. The JSON object holds its keys
        // sorted, so within a section the paths are added in name order, not file order.
        const auto named = list.find(section);
        if (named == list.end() || !named->is_object()) {
            continue;
        }
        for (const auto& [name, systems] : named->items()) {
            if (systems.is_array() && !systems.empty()) {
                Add("Prefab/Effect/" + name, ParticleBuilder(systems));
            }
        }
    }
}

template <typename T>
void AddView() {
    Add(T::TemplatePath, T::BuildTemplate);
}

}  // namespace

void RegisterEffectTemplates() {
    // The missile's template is registered last: once it is there, every one is.
    if (engine::Templates::Has(SpriteMissileView::TemplatePath)) {
        return;
    }
    engine::SkeletonAtlas(kEffectsAtlas);
    engine::SkeletonAtlas(kInterfaceAtlas);
    RegisterParticleEffects();
    AddView<SkillNotifier>();
    AddView<TowerDamageEffect>();
    AddView<DungeonDamageEffect>();
    AddView<WorldBattleDamageEffect>();
    AddView<StoreUpgradeBattleDamageEffect>();
    AddView<RaidDamageEffect>();
    AddView<RaidMissEffect>();
    AddView<TowerPhaseEffect>();
    AddView<RaidPhaseEffect>();
    AddView<TowerGoldEarnEffect>();
    AddView<TowerKeyDropEffect>();
    AddView<RaidTicketEarnEffect>();
    AddView<StoreUpgradeSoulEarn>();
    AddView<SpriteMissileView>();
}

const std::vector<std::string>& EffectTemplatePaths() {
    // Registering first fills the list even when this is the first call. The result refers to the
    // shared list itself, not to a copy.
    RegisterEffectTemplates();
    return Paths();
}

}  // namespace battleview
