/*
 * Renders notes into a float buffer and converts it to 16-bit samples. Each Track::Add sums into
 * the shared mix, so notes may overlap and come in any time order; Samples reads the mix without
 * changing it.
 */
#include "data/sound/generator/synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// The length is fixed here, rounded down to whole samples: 0.08 seconds at 22050 gives 1764.
Track::Track(float seconds, int sampleRate)
    : m_rate(sampleRate), m_mix(static_cast<size_t>(seconds * sampleRate), 0.0f) {}

void Track::Add(const Note& note) {
    // Start and length must not be negative, as they become unsigned counts.
    const auto first = static_cast<size_t>(note.start * m_rate);
    const auto count = static_cast<size_t>(note.length * m_rate);
    double phase = 0.0;
    // Seeding from the frequency makes the noise repeat exactly from run to run.
    std::uint32_t noise = 0x12345678u ^ static_cast<std::uint32_t>(note.frequency * 131.0f);
    float held = 0.0f;
    for (size_t i = 0; i < count && first + i < m_mix.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(m_rate);
        // The floor stops a falling slide from reaching zero or going negative.
        const float frequency = std::max(20.0f, note.frequency + note.slide * t);
        // Adding up the phase step by step keeps the wave continuous while the frequency slides.
        phase += frequency / static_cast<double>(m_rate);
        const double cycle = phase - std::floor(phase);
        float value = 0.0f;
        switch (note.wave) {
            case Wave::Sine:
                value = static_cast<float>(std::sin(cycle * 2.0 * 3.14159265358979));
                break;
            case Wave::Square:
                value = cycle < 0.5 ? 0.6f : -0.6f;
                break;
            case Wave::Triangle:
                value = static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
                break;
            case Wave::Noise:
                // Each random value is held for three samples, which dulls the hiss.
                if (i % 3 == 0) {
                    noise = noise * 1664525u + 1013904223u;
                    held = static_cast<float>((noise >> 8) & 0xFFFF) / 32768.0f - 1.0f;
                }
                value = held;
                break;
        }
        // A short attack and an exponential fade to the end of the note.
        const float attack = std::min(1.0f, t / 0.005f);
        const float release = std::exp(-3.0f * t / note.length);
        // The exponential fade still leaves about 5% at the end, so the last 10 ms also ramp to
        // zero to avoid a click.
        const float tail = std::min(1.0f, (note.length - t) / 0.01f);
        m_mix[first + i] += value * note.volume * attack * release * std::max(0.0f, tail);
    }
}

std::vector<std::int16_t> Track::Samples() const {
    std::vector<std::int16_t> samples(m_mix.size());
    for (size_t i = 0; i < m_mix.size(); ++i) {
        // Overlapping notes can sum past 1, so the clamp must precede the cast.
        samples[i] = static_cast<std::int16_t>(std::clamp(m_mix[i], -1.0f, 1.0f) * 32000.0f);
    }
    return samples;
}

float Pitch(int semitonesFromA4) {
    // Twelve semitones double the frequency: 12 gives 880 Hz and -12 gives 220 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

}  // namespace soundgen
