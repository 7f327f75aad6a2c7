/*
 * Decodes WAV bytes to 16-bit stereo at kFrequency and mixes the playing voices in SDL's audio
 * callback. A voice has the same index in two arrays: m_slots owns its samples on the main thread,
 * and m_mix holds what the callback reads under m_mutex. Play fills both together; Stop and
 * StopAll clear the mixer entry before the slot frees the samples that entry refers to. A voice
 * that has gone inactive keeps its slot until Play takes the index again.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include "engine/audio/pcm_upsample.h"

namespace engine {

namespace {

constexpr int kOutputChannels = 2;
constexpr float kMaxVolume = 4.0f;

class PcmSound final : public SoundData {
public:
    // The length counts frames, not samples: 88200 samples are 44100 stereo frames, or 1 second.
    PcmSound(std::string name, std::vector<std::int16_t> frames)
        : m_name(std::move(name)),
          m_frames(std::move(frames)),
          m_duration(static_cast<float>(m_frames.size() / kOutputChannels) /
                     static_cast<float>(SdlAudioBackend::kFrequency)) {}
    const std::string& Name() const override { return m_name; }
    float DurationSeconds() const override { return m_duration; }
    const std::vector<std::int16_t>& Frames() const { return m_frames; }

private:
    std::string m_name;
    std::vector<std::int16_t> m_frames;
    // Must stay declared after m_frames: members are initialised in declaration order, and the
    // constructor computes this from the size of m_frames.
    float m_duration;
};

// The sound from `startSeconds` on, played at `pitch` times its rate (linear interpolation).
std::vector<std::int16_t> Resampled(const std::vector<std::int16_t>& in, float startSeconds, float pitch) {
    const size_t inFrames = in.size() / kOutputChannels;
    const double start = std::max(0.0, static_cast<double>(startSeconds)) * SdlAudioBackend::kFrequency;
    // The lower bound keeps the division below finite when the pitch is 0 or negative.
    const double step = std::clamp(static_cast<double>(pitch), 0.05, 20.0);
    // A start at or past the end gives no frames, and testing it first keeps a negative count out
    // of the unsigned cast. For example, 44100 frames from 0.5 s at pitch 2 leave (44100 - 22050)
    // / 2 = 11025 frames.
    const size_t outFrames = start >= static_cast<double>(inFrames)
                                 ? 0
                                 : static_cast<size_t>((static_cast<double>(inFrames) - start) / step);
    std::vector<std::int16_t> out(outFrames * kOutputChannels);
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double position = start + static_cast<double>(frame) * step;
        const auto index = static_cast<size_t>(position);
        const double fraction = position - static_cast<double>(index);
        // The last frame has no successor and is blended with itself. inFrames is at least 1
        // whenever the loop runs, so the subtraction cannot wrap.
        const size_t next = std::min(index + 1, inFrames - 1);
        for (size_t c = 0; c < kOutputChannels; ++c) {
            const double a = in[index * kOutputChannels + c];
            const double b = in[next * kOutputChannels + c];
            out[frame * kOutputChannels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * fraction));
        }
    }
    return out;
}

// Seconds as output frames: 0.5 gives 22050, and negative times count as 0.
std::uint32_t Frames(float seconds) {
    return static_cast<std::uint32_t>(std::lround(std::max(0.0f, seconds) * SdlAudioBackend::kFrequency));
}

// Gains up to kMaxVolume are let through, so a voice can be louder than its source.
float Volume(float volume) {
    return std::clamp(volume, 0.0f, kMaxVolume);
}

float Pan(float gain) {
    return std::clamp(gain, 0.0f, 1.0f);
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = fmt::format("SDL audio: {}", SDL_GetError());
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique. SDL gets this object's raw
    // address as callback data, so it must stay in place while the device is open.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_S16SYS;
    want.channels = kOutputChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioBackend::FillBuffer;
    want.userdata = backend.get();
    // No changes allowed: SDL converts to whatever the hardware takes.
    backend->m_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    // With m_device still 0 the destructor skips its own cleanup, so the subsystem is given back
    // here, exactly once.
    if (backend->m_device == 0) {
        error = fmt::format("audio device: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; sound is asked for only from here on.
    SDL_PauseAudioDevice(backend->m_device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // The device must close before the members go, as the callback uses m_mix and m_mutex.
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);  // waits for the audio thread
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::FillBuffer(void* backend, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlAudioBackend*>(backend);
    // SDL counts bytes: 1024 stereo frames arrive as 4096 bytes, or 2048 samples.
    const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<size_t>(bytes) / sizeof(std::int16_t));
    // Held for the whole mix, so the main thread cannot retire a voice while its samples are being
    // read.
    const std::lock_guard lock(self.m_mutex);
    MixVoices(self.m_mix, out);
}

SoundDecodeResult SdlAudioBackend::Decode(const std::string& name, std::span<const std::uint8_t> bytes) {
    const auto fail = [&] {
        return SoundDecodeResult{nullptr, fmt::format("cannot decode sound {}: {}", name, SDL_GetError())};
    };
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* wav = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream itself, on failure too.
    if (stream == nullptr || SDL_LoadWAV_RW(stream, 1, &spec, &wav, &length) == nullptr) {
        return fail();
    }
    if (spec.format == AUDIO_S16SYS) {
        // The game's own sounds: 16-bit at a whole fraction of the output rate, made stereo at once.
        std::optional<std::vector<std::int16_t>> frames = UpsampleToStereo(
            std::span(reinterpret_cast<const std::int16_t*>(wav), length / sizeof(std::int16_t)),
            spec.channels, spec.freq, kFrequency);
        // No frames means the rate or channel count did not suit: 22050 Hz is finished here, while
        // 48000 Hz goes on to SDL's converter.
        if (frames) {
            SDL_FreeWAV(wav);
            return {std::make_shared<PcmSound>(name, std::move(*frames)), {}};
        }
    }
    SDL_AudioCVT cvt{};
    // Only a negative result is an error; 0 means the format already matches, and SDL_ConvertAudio
    // then leaves the data as it is.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kOutputChannels,
                          kFrequency) < 0) {
        SDL_FreeWAV(wav);
        return fail();
    }
    // Converted in place, in a buffer as large as the conversion may need on the way.
    std::vector<std::int16_t> frames((static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult) + 1) /
                                     2);
    std::memcpy(frames.data(), wav, length);
    SDL_FreeWAV(wav);
    cvt.buf = reinterpret_cast<Uint8*>(frames.data());
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
        return fail();
    }
    // len_cvt is in bytes, 4 to a stereo frame, so 400 bytes make 100 frames and an incomplete
    // last frame is dropped.
    const size_t frameCount = static_cast<size_t>(cvt.len_cvt) / (sizeof(std::int16_t) * kOutputChannels);
    frames.resize(frameCount * kOutputChannels);
    // The buffer was sized for the conversion's largest stage; the sound may live long, so the
    // excess is given back.
    frames.shrink_to_fit();
    return {std::make_shared<PcmSound>(name, std::move(frames)), {}};
}

VoiceId SdlAudioBackend::Play(const std::shared_ptr<const SoundData>& sound, const VoiceParams& params) {
    // The cast gives null for an empty pointer as well as for a sound decoded by another backend.
    const auto* pcm = dynamic_cast<const PcmSound*>(sound.get());
    if (pcm == nullptr) {
        return 0;
    }
    Slot fresh;
    fresh.sound = sound;
    fresh.leftPan = Pan(params.leftGain);
    fresh.rightPan = Pan(params.rightGain);
    // At normal pitch from the beginning the voice reads the decoded sound directly, without a
    // copy. Resampling happens before the lock is taken, so the callback never waits for it.
    const bool reshape = params.pitch != 1.0f || params.startSeconds > 0.0f;
    if (reshape) {
        fresh.ownedFrames = Resampled(pcm->Frames(), params.startSeconds, params.pitch);
    }
    const std::vector<std::int16_t>& frames = reshape ? fresh.ownedFrames : pcm->Frames();
    if (frames.empty()) {
        return 0;
    }
    MixVoice mix;
    // These samples belong to `sound` or to fresh.ownedFrames. Swapping `fresh` into the slot
    // hands over the vector's buffer without moving it, so what the mixer reads stays valid.
    mix.frames = frames;
    mix.leftGain = Volume(params.volume) * fresh.leftPan;
    mix.rightGain = Volume(params.volume) * fresh.rightPan;
    mix.loops = params.loops;
    mix.fadeInFrames = Frames(params.fadeInSeconds);
    mix.active = true;
    {
        const std::lock_guard lock(m_mutex);
        const auto free =
            std::find_if(m_mix.begin(), m_mix.end(), [](const MixVoice& v) { return !v.active; });
        // With all voices busy the new sound is refused; no playing voice gives way.
        if (free == m_mix.end()) {
            return 0;
        }
        const auto index = static_cast<size_t>(free - m_mix.begin());
        fresh.voice = NextVoiceId();
        // The slot's old samples leave with `fresh` once the lock is released.
        std::swap(m_slots[index], fresh);
        *free = mix;
        return m_slots[index].voice;
    }
}

int SdlAudioBackend::SlotOf(VoiceId voice) const {
    // Unused slots carry voice 0, so without this test 0 would match the first of them.
    if (voice == 0) {
        return -1;
    }
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].voice == voice) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SdlAudioBackend::Release(Slot& slot) {
    slot = Slot{};
}

void SdlAudioBackend::Stop(VoiceId voice, float fadeOutSeconds) {
    const int index = SlotOf(voice);
    if (index < 0) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        MixVoice& mix = m_mix[static_cast<size_t>(index)];
        // The voice has already ended; its samples stay in the slot until Play reuses it or
        // StopAll frees it.
        if (!mix.active) {
            return;
        }
        const std::uint32_t fadeFrames = Frames(fadeOutSeconds);
        if (fadeFrames > 0 && !mix.paused) {
            // A fade already under way keeps its course; a second request does not start it again.
            if (mix.fadeOutFrames == 0) {
                mix.fadeOutFrames = fadeFrames;
                mix.fadeOutLeft = fadeFrames;
            }
            return;
        }
        // Cleared under the lock before the samples are released, so the callback cannot read
        // freed memory. The freeing itself is done after unlocking.
        mix = MixVoice{};
    }
    Release(m_slots[static_cast<size_t>(index)]);
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (const int index = SlotOf(voice); index >= 0) {
        const std::lock_guard lock(m_mutex);
        // Only an active voice can become paused, so an ended one does not gain the flag.
        m_mix[static_cast<size_t>(index)].paused = m_mix[static_cast<size_t>(index)].active;
    }
}

void SdlAudioBackend::Resume(VoiceId voice) {
    if (const int index = SlotOf(voice); index >= 0) {
        const std::lock_guard lock(m_mutex);
        m_mix[static_cast<size_t>(index)].paused = false;
    }
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int index = SlotOf(voice); index >= 0) {
        const Slot& slot = m_slots[static_cast<size_t>(index)];
        const std::lock_guard lock(m_mutex);
        MixVoice& mix = m_mix[static_cast<size_t>(index)];
        // The gains in the mixer already include the pan, so they are rebuilt from the slot's:
        // volume 0.5 with a left pan of 0.5 gives 0.25.
        mix.leftGain = Volume(volume) * slot.leftPan;
        mix.rightGain = Volume(volume) * slot.rightPan;
    }
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    const int index = SlotOf(voice);
    if (index < 0) {
        return false;
    }
    const std::lock_guard lock(m_mutex);
    const MixVoice& mix = m_mix[static_cast<size_t>(index)];
    return mix.active && !mix.paused;
}

void SdlAudioBackend::StopAll() {
    {
        // One lock covers all voices, so they fall silent together, and the slots are freed only
        // after the mixer has let go of their samples.
        const std::lock_guard lock(m_mutex);
        m_mix.fill(MixVoice{});
    }
    for (Slot& slot : m_slots) {
        Release(slot);
    }
}

}  // namespace engine
