#pragma once
// A particle system drawn in the UI pass: an emitter (see ParticleEmitter) whose particles are
// quads of a sprite (or plain squares), on the sorting layer it names or else in its panel.
// It simulates on scaled time unless told otherwise, and plays on its own when enabled if asked.

#include <string>

#include "engine/ui/drawable.h"
#include "engine/ui/particle_emitter.h"

namespace engine {

class ParticleSystem : public Drawable {
public:
    ParticleEmitter emitter;
    std::string atlas = "Effects";
    std::string sprite;  // empty: plain squares
    bool additive = false;
    bool useUnscaledTime = false;
    int depth = 0;

    ParticleSettings& Settings() { return emitter.settings; }
    void Play() { emitter.Play(); }
    void Stop(bool clear = false) { emitter.Stop(clear); }
    void Pause() { emitter.Pause(); }
    void Clear() { emitter.Clear(); }
    bool IsPlaying() const { return emitter.IsPlaying(); }
    bool IsAlive() const { return emitter.IsAlive(); }
    float Duration() const { return emitter.settings.duration; }
    bool Loop() const { return emitter.settings.loop; }

    int DrawDepth() const override { return depth; }
    std::optional<RectF> LocalBounds() override;
    void Draw(DrawContext& context) override;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace engine
