// herotown-soundgen: synthesises the stand-in music and effects as WAV files under
// <resources>/Sound/. Usage: herotown-soundgen <resources>

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/sound/generator/synth.h"
#include "engine/audio/wav.h"

namespace fs = std::filesystem;
using soundgen::Note;
using soundgen::Pitch;
using soundgen::Track;
using soundgen::Wave;

namespace {

// Samples per second for each track made here; the WAV encoder is given the same figure through
// track.SampleRate().
constexpr int kRate = 22050;

// A looping tune: a melody over a bass line, `bars` bars of four beats.
Track Tune(const std::vector<int>& melody, const std::vector<int>& bass, float beat, Wave lead, int bars) {
    // Length in seconds: a beat of 0.42 over 4 bars gives 0.42 * 4 * 4 = 6.72.
    const float length = beat * 4.0f * static_cast<float>(bars);
    Track track(length, kRate);
    // Eight half-beat steps to a bar, so 4 bars make 32 steps and a 16-note melody plays twice.
    // The modulo needs both note lists to be non-empty. Each note lasts 0.48 of a beat, a little
    // under its step, which leaves a small gap before the next one.
    for (size_t i = 0; i < static_cast<size_t>(bars * 8); ++i) {
        const int note = melody[i % melody.size()];
        // A value of -100 or lower is a rest: the step passes without a note.
        if (note > -100) {
            track.Add({static_cast<float>(i) * beat / 2, beat * 0.48f, Pitch(note), 0, 0.22f, lead});
        }
    }
    // Two bass notes to a bar, each two octaves below its listed pitch: 3 becomes -21, about 131
    // Hz. Four bars take 8 notes, so a four-note bass list plays twice.
    for (size_t i = 0; i < static_cast<size_t>(bars * 2); ++i) {
        track.Add({static_cast<float>(i) * beat * 2, beat * 1.9f, Pitch(bass[i % bass.size()] - 24), 0, 0.3f,
                   Wave::Triangle});
    }
    // A short noise tick on each beat keeps time under the melody.
    for (size_t i = 0; i < static_cast<size_t>(bars * 4); ++i) {
        track.Add({static_cast<float>(i) * beat, 0.05f, 200, -1500, 0.12f, Wave::Noise});
    }
    return track;
}

// Notes that overlap add up in the mix, and whatever runs past the given seconds is cut off by
// Track::Add. The length must therefore cover the latest note end.
Track Effect(float seconds, const std::vector<Note>& notes) {
    Track track(seconds, kRate);
    for (const auto& note : notes) {
        track.Add(note);
    }
    return track;
}

// An upward run of notes (rewards, upgrades).
Track Arpeggio(const std::vector<int>& notes, float step, Wave wave, float volume) {
    std::vector<Note> list;
    for (size_t i = 0; i < notes.size(); ++i) {
        // Notes start one step apart but last two and a half, so up to three ring together.
        list.push_back({static_cast<float>(i) * step, step * 2.5f, Pitch(notes[i]), 0, volume, wave});
    }
    // Leaves one step of silence after the last note. Four notes at 0.06 give 0.24 + 0.15 = 0.39
    // seconds, while the last note ends at 0.18 + 0.15 = 0.33.
    return Effect(static_cast<float>(notes.size()) * step + step * 2.5f, list);
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 marks wrong usage; 1 is kept for a file that cannot be written.
    if (argc != 2) {
        fmt::print(stderr, "usage: herotown-soundgen <resources>\n");
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "Sound";
    // An ofstream does not create folders, so this has to come before the first write. A folder
    // that already exists is accepted.
    fs::create_directories(folder);
    // Each file name is paired with a function instead of a finished track, so a sound is
    // synthesised when its turn comes and one mix is held at a time. Names must stay unique, or a
    // later sound would overwrite an earlier file.
    const std::vector<std::pair<std::string, std::function<Track()>>> sounds = {
        {"bgm_dungeon",
         [] {
             return Tune({3, 7, 10, 7, 5, 8, 12, 8, 3, 7, 10, 15, 14, 10, 7, 5}, {3, 8, 10, 5}, 0.42f,
                         Wave::Square, 4);
         }},
        {"bgm_tower",
         [] {
             return Tune({0, 3, 7, 3, 2, 5, 8, 5, 0, 3, 7, 12, 10, 7, 3, 2}, {0, 5, 7, 3}, 0.36f,
                         Wave::Triangle, 4);
         }},
        {"bgm_raid",
         [] {
             return Tune({-2, 1, 5, 1, -2, 1, 6, 5, 3, 1, -2, -5, -2, 1, 5, 8}, {-2, -7, -5, -2}, 0.3f,
                         Wave::Square, 4);
         }},
        {"bgm_title",
         [] {
             return Tune({0, 4, 7, 12, 11, 7, 4, 7, 5, 9, 12, 17, 16, 12, 9, 7}, {0, 5, 7, 0}, 0.45f,
                         Wave::Triangle, 4);
         }},
        {"bgm_hero_battle",
         [] {
             return Tune({5, 9, 12, 9, 7, 10, 14, 10, 5, 9, 12, 17, 16, 12, 9, 7}, {5, 10, 12, 7}, 0.33f,
                         Wave::Square, 4);
         }},
        {"ButtonClick",
         [] {
             // The pitch drops from 1800 Hz to 1800 - 8000 * 0.06 = 1320 Hz by the end of the
             // note.
             return Effect(0.08f, {{0, 0.06f, 1800, -8000, 0.5f, Wave::Square}});
         }},
        {"Payment",
         [] {
             return Arpeggio({12, 16, 19, 24}, 0.06f, Wave::Square, 0.35f);
         }},
        {"TouchGold",
         [] {
             // The second, higher note starts at 0.06, before the first ends at 0.08, so the two
             // overlap briefly. It ends at 0.18, exactly the length of the track.
             return Effect(0.18f, {{0, 0.08f, Pitch(24), 0, 0.4f, Wave::Sine},
                                   {0.06f, 0.12f, Pitch(31), 0, 0.4f, Wave::Sine}});
         }},
        {"HeroReinforce",
         [] {
             return Arpeggio({0, 4, 7, 12, 16}, 0.07f, Wave::Triangle, 0.45f);
         }},
        {"HeroSoulUpgrades",
         [] {
             return Arpeggio({7, 11, 14, 19, 23, 26}, 0.06f, Wave::Sine, 0.4f);
         }},
        {"DungeonMonsterAttack",
         [] {
             return Effect(
                 0.25f, {{0, 0.2f, 160, -300, 0.6f, Wave::Noise}, {0, 0.15f, 110, -200, 0.5f, Wave::Square}});
         }},
        {"TowerRewardExpand",
         [] {
             // One rising sweep, from 300 Hz to 300 + 900 * 0.45 = 705 Hz.
             return Effect(0.5f, {{0, 0.45f, 300, 900, 0.35f, Wave::Triangle}});
         }},
        {"TowerFinished",
         [] {
             return Arpeggio({0, 4, 7, 12, 7, 12, 16, 19}, 0.1f, Wave::Square, 0.3f);
         }},
        {"HeroPurchased",
         [] {
             return Arpeggio({0, 7, 12, 16, 19, 24}, 0.08f, Wave::Triangle, 0.45f);
         }},
        {"DragonGrowl",
         [] {
             // The square wave sinks from 70 Hz to 52 Hz over 0.9 seconds, staying above the 20 Hz
             // floor in Track::Add.
             return Effect(1.0f,
                           {{0, 0.95f, 90, -40, 0.6f, Wave::Noise}, {0, 0.9f, 70, -20, 0.5f, Wave::Square}});
         }},
        {"RewardTaken",
         [] {
             return Arpeggio({12, 19, 24}, 0.07f, Wave::Sine, 0.45f);
         }},
        {"GotchaStart",
         [] {
             // The square wave climbs from 200 Hz to 1100 Hz over a quieter bed of noise.
             return Effect(
                 0.8f, {{0, 0.75f, 200, 1200, 0.35f, Wave::Square}, {0, 0.75f, 80, 0, 0.2f, Wave::Noise}});
         }},
        {"GotchaOpen",
         [] {
             // A burst of noise opens the sound, and two notes five semitones apart enter together
             // at 0.05 and ring on after it.
             return Effect(0.6f, {{0, 0.12f, 400, 0, 0.4f, Wave::Noise},
                                  {0.05f, 0.5f, Pitch(19), 0, 0.4f, Wave::Triangle},
                                  {0.05f, 0.5f, Pitch(24), 0, 0.3f, Wave::Sine}});
         }},
        {"ShopPurchase",
         [] {
             return Arpeggio({7, 12, 19}, 0.06f, Wave::Square, 0.35f);
         }},
        {"HeroAttack1",
         [] {
             return Effect(0.16f, {{0, 0.14f, 900, -5000, 0.5f, Wave::Noise}});
         }},
        {"HeroAttack2",
         [] {
             return Effect(
                 0.16f, {{0, 0.14f, 700, -3000, 0.5f, Wave::Noise}, {0, 0.06f, 300, 0, 0.3f, Wave::Square}});
         }},
        {"HeroAttack3",
         [] {
             return Effect(0.18f, {{0, 0.16f, 1200, -6000, 0.45f, Wave::Noise}});
         }},
        {"HeroAttack4",
         [] {
             return Effect(
                 0.14f, {{0, 0.12f, 500, -2000, 0.5f, Wave::Square}, {0, 0.1f, 800, 0, 0.3f, Wave::Noise}});
         }},
    };
    for (const auto& [name, make] : sounds) {
        const Track track = make();
        const auto samples = track.Samples();
        const auto bytes = engine::EncodeWav(samples, track.SampleRate(), 1);
        // Binary mode keeps the platform from translating bytes that look like line breaks, and
        // trunc replaces the file of an earlier run.
        std::ofstream out(folder / (name + ".wav"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A stream that failed to open stays failed through write, so one test covers both cases.
        // The run stops at the first such file; those already written remain.
        if (!out) {
            fmt::print(stderr, "herotown-soundgen: cannot write {}\n", name);
            return 1;
        }
    }
    return 0;
}
