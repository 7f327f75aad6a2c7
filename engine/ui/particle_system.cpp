/*
 * Ties a particle emitter to the component's life: enabling may start it, Update advances it, and
 * Draw turns its particles into quads. LocalBounds and Draw both read the emitter's current list,
 * so they reflect the last simulated step.
 */
#include "engine/ui/particle_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/atlas.h"

namespace engine {

void ParticleSystem::OnEnable() {
    // A paused emitter does not count as playing, so enabling resumes it when playOnAwake is set.
    if (emitter.settings.playOnAwake && !emitter.IsPlaying()) {
        emitter.Play();
    }
}

void ParticleSystem::Update() {
    emitter.Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

std::optional<RectF> ParticleSystem::LocalBounds() {
    const auto& particles = emitter.Particles();
    if (particles.empty()) {
        return std::nullopt;
    }
    float minX = particles[0].position.x, maxX = minX, minY = particles[0].position.y, maxY = minY;
    // Half the larger end size covers a particle at any age, since sizes only run between the two.
    float size = std::max(emitter.settings.sizeStart, emitter.settings.sizeEnd) * 0.5f;
    for (const Particle& p : particles) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxY = std::max(maxY, p.position.y);
    }
    return RectF{minX - size, minY - size, maxX - minX + 2 * size, maxY - minY + 2 * size};
}

void ParticleSystem::Draw(DrawContext& ctx) {
    TextureId texture = 0;
    RectF uv{0, 0, 1, 1};
    Color base = Color::White();
    if (!sprite.empty()) {
        ResolvedSprite s = Atlases::Get(atlas).Resolve(sprite);
        texture = s.texture->Get(*ctx.renderer);
        // The sprite's pixel rectangle becomes a share of the texture: x 64 in a width of 256
        // gives 0.25. The floor of 1 keeps a zero size from dividing.
        float tw = static_cast<float>(std::max(1, s.texture->Width()));
        float th = static_cast<float>(std::max(1, s.texture->Height()));
        uv = {s.rect.x / tw, s.rect.y / th, s.rect.w / tw, s.rect.h / th};
        base = s.standInColor;
    }
    BlendMode blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    for (const Particle& p : emitter.Particles()) {
        float half = emitter.SizeOf(p) * 0.5f;
        ctx.Rect(texture, {p.position.x - half, p.position.y - half, half * 2, half * 2}, uv,
                 base * emitter.ColorOf(p), blend);
    }
}

}  // namespace engine
