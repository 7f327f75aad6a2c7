// One device buffer (1024 frames) mixed from 1 to 32 looping voices: how long the audio thread
// holds the voice table's lock each time SDL asks for sound (every 23 ms at 44.1 kHz).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/voice_mixer.h"

namespace {

void BM_MixDeviceBuffer(benchmark::State& state) {
    std::vector<std::int16_t> sound(2 * 44100);
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i] = static_cast<std::int16_t>(12000.0 * std::sin(static_cast<double>(i) * 0.03));
    }
    std::vector<engine::MixVoice> voices(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < voices.size(); ++i) {
        voices[i].frames = sound;
        voices[i].position = i * 997 % (sound.size() / 2);
        voices[i].leftGain = 0.5f;
        voices[i].rightGain = 0.25f;
        voices[i].loops = -1;
        voices[i].active = true;
    }
    std::vector<std::int16_t> out(2 * 1024);
    for (auto _ : state) {
        engine::MixVoices(voices, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 1024);
}
BENCHMARK(BM_MixDeviceBuffer)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
