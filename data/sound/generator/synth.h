#pragma once
// Tiny synthesiser for the stand-in sounds: notes of a few wave shapes with an envelope, mixed
// into a mono 16-bit buffer.

#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Triangle, Noise };

struct Note {
    float start = 0.0f;     // seconds
    float length = 0.1f;    // seconds
    float frequency = 440;  // Hz at the start
    float slide = 0.0f;     // Hz per second
    float volume = 0.5f;
    Wave wave = Wave::Sine;
};

class Track {
public:
    Track(float seconds, int sampleRate);
    void Add(const Note& note);
    // Clipped to 16 bits.
    std::vector<std::int16_t> Samples() const;
    int SampleRate() const { return m_rate; }

private:
    int m_rate;
    std::vector<float> m_mix;
};

// Semitones from A4 (440 Hz).
float Pitch(int semitonesFromA4);

}  // namespace soundgen
