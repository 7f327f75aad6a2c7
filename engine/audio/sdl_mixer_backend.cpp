/*
 * Plays sounds through SDL_mixer, where a voice is a channel and m_channels is indexed by
 * SDL_mixer's own channel number. Decode yields a chunk already in the output's format; Play
 * starts it directly or, for a changed pitch, start offset or volume above 1, starts a reshaped
 * copy that the channel owns. A voice that ends by itself leaves its copy and id in place until
 * Play gets that channel again or StopAll runs. Freeing therefore always follows the moment the
 * channel stops using the chunk.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

class SdlSound final : public SoundData {
public:
    SdlSound(std::string name, Mix_Chunk* chunk, float duration)
        : m_name(std::move(name)), m_chunk(chunk), m_duration(duration) {}
    // The sound owns its chunk, so whoever plays it has to hold the shared pointer meanwhile.
    ~SdlSound() override { Mix_FreeChunk(m_chunk); }
    const std::string& Name() const override { return m_name; }
    float DurationSeconds() const override { return m_duration; }
    Mix_Chunk* Chunk() const { return m_chunk; }

private:
    std::string m_name;
    Mix_Chunk* m_chunk;
    float m_duration;
};

// SDL_mixer's channel volume ends at 128: 0.5 gives 64, and anything above 1 gives 128.
int Volume128(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Uint8 Gain255(float gain) {
    return static_cast<Uint8>(std::lround(std::clamp(gain, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Create(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = fmt::format("SDL audio: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = fmt::format("mixer: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    backend->m_channels.resize(kChannels);
    Uint16 format = 0;
    // The device may open with settings other than those asked for, so the real ones are read
    // back; Decode's lengths and Play's resampling depend on them.
    Mix_QuerySpec(&backend->m_frequency, &format, &backend->m_outputChannels);
    backend->m_sixteenBit = format == AUDIO_S16SYS;
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    // Channels are halted and their copies freed while the mixer is still open, before the layers
    // are closed in reverse order of opening.
    StopAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundDecodeResult SdlMixerBackend::Decode(const std::string& name, std::span<const std::uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_mixer close the stream itself.
    Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (chunk == nullptr) {
        return {nullptr, fmt::format("cannot decode sound {}: {}", name, Mix_GetError())};
    }
    // The chunk's size is in bytes of the output format. At 16-bit stereo a frame takes 4, so
    // 176400 bytes at 44100 Hz last 1 second. The lower bounds of 1 rule out a division by zero.
    const int frameBytes = std::max(1, m_outputChannels * (m_sixteenBit ? 2 : 4));
    const float duration = static_cast<float>(chunk->alen / static_cast<Uint32>(frameBytes)) /
                           static_cast<float>(std::max(1, m_frequency));
    return {std::make_shared<SdlSound>(name, chunk, duration), {}};
}

VoiceId SdlMixerBackend::Play(const std::shared_ptr<const SoundData>& sound, const VoiceParams& params) {
    const auto* sdlSound = dynamic_cast<const SdlSound*>(sound.get());
    if (sdlSound == nullptr) {
        return 0;
    }
    Mix_Chunk* source = sdlSound->Chunk();
    std::vector<std::uint8_t> samples;
    // A volume above 1 is served by amplifying the copy (clipped to 16 bits).
    const float gain = std::max(1.0f, std::min(params.volume, 4.0f));
    // The copy is read and written as 16-bit samples, so it is made only when the output has that
    // format.
    const bool reshape = m_sixteenBit && (params.pitch != 1.0f || params.startSeconds > 0.0f || gain > 1.0f);
    if (reshape) {
        // Resample from the start offset at the wanted rate (linear interpolation).
        const int channels = m_outputChannels;
        const auto* in = reinterpret_cast<const Sint16*>(source->abuf);
        const size_t inFrames = source->alen / static_cast<Uint32>(2 * channels);
        const double start = std::max(0.0, static_cast<double>(params.startSeconds)) * m_frequency;
        // Bounded away from 0 so that the frame count below stays finite.
        const double step = std::clamp(static_cast<double>(params.pitch), 0.05, 20.0);
        const size_t outFrames = start >= static_cast<double>(inFrames)
                                     ? 0
                                     : static_cast<size_t>((static_cast<double>(inFrames) - start) / step);
        samples.resize(outFrames * static_cast<size_t>(channels) * 2);
        auto* out = reinterpret_cast<Sint16*>(samples.data());
        for (size_t frame = 0; frame < outFrames; ++frame) {
            const double position = start + static_cast<double>(frame) * step;
            const auto index = static_cast<size_t>(position);
            const double fraction = position - static_cast<double>(index);
            // The last frame is blended with itself, as none follows it.
            const size_t next = std::min(index + 1, inFrames - 1);
            for (int c = 0; c < channels; ++c) {
                const double a = in[index * static_cast<size_t>(channels) + static_cast<size_t>(c)];
                const double b = in[next * static_cast<size_t>(channels) + static_cast<size_t>(c)];
                // At volume 2 a sample of 20000 becomes 40000 and is held at 32767; without the
                // clamp the cast would go out of range.
                const double value = (a + (b - a) * fraction) * gain;
                out[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                    static_cast<Sint16>(std::clamp(value, -32768.0, 32767.0));
            }
        }
        // A start offset at or past the end leaves nothing to play, so no channel is taken.
        if (samples.empty()) {
            return 0;
        }
    }
    // Mix_QuickLoad_RAW does not copy: the chunk points into `samples`, which must outlive it.
    Mix_Chunk* chunk =
        reshape ? Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size())) : source;
    if (chunk == nullptr) {
        return 0;
    }
    const int loops = params.loops;
    const int fadeMs = static_cast<int>(std::lround(params.fadeInSeconds * 1000.0f));
    // -1 asks for the first free channel; the call fails when there is none.
    const int channel =
        fadeMs > 0 ? Mix_FadeInChannel(-1, chunk, loops, fadeMs) : Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0 || channel >= static_cast<int>(m_channels.size())) {
        // Only the copy's chunk is ours to free here; the source chunk belongs to the sound.
        if (reshape) {
            Mix_FreeChunk(chunk);
        }
        return 0;
    }
    Channel& slot = m_channels[static_cast<size_t>(channel)];
    // The channel already plays the new chunk, so what the previous voice left behind can go.
    ReleaseOwned(slot);
    slot.voice = NextVoiceId();
    slot.paused = false;
    // Keeps the decoded chunk alive while the channel plays it, even if the clip drops its sound.
    slot.sound = sound;
    if (reshape) {
        // Moving the vector keeps its buffer, so the chunk's pointer into it stays valid.
        slot.ownedSamples = std::move(samples);
        slot.ownedChunk = chunk;
    }
    // Volume above 1 is already in the samples, so the channel adds only the part up to 1: volume
    // 2 means gain 2 at 128, volume 0.5 means gain 1 at 64.
    Mix_Volume(channel, Volume128(params.volume));
    if (params.leftGain < 1.0f || params.rightGain < 1.0f) {
        Mix_SetPanning(channel, Gain255(params.leftGain), Gain255(params.rightGain));
    } else {
        // Full gain on both sides takes the panning effect off the channel.
        Mix_SetPanning(channel, 255, 255);
    }
    return slot.voice;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    // Idle channels carry voice 0, which must not match a request.
    if (voice == 0) {
        return -1;
    }
    for (size_t i = 0; i < m_channels.size(); ++i) {
        if (m_channels[i].voice == voice) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SdlMixerBackend::ReleaseOwned(Channel& channel) {
    // Only called once the channel no longer plays the owned chunk.
    if (channel.ownedChunk != nullptr) {
        Mix_FreeChunk(channel.ownedChunk);
        channel.ownedChunk = nullptr;
    }
    // Emptied after the chunk is freed, because the chunk points into this buffer.
    channel.ownedSamples.clear();
    channel.sound.reset();
}

void SdlMixerBackend::Stop(VoiceId voice, float fadeOutSeconds) {
    const int channel = ChannelOf(voice);
    // An ended voice is left alone; the next Play on this channel clears it up.
    if (channel < 0 || Mix_Playing(channel) == 0) {
        return;
    }
    const int fadeMs = static_cast<int>(std::lround(fadeOutSeconds * 1000.0f));
    // A paused voice is halted at once instead of fading. A fading one keeps its id and samples,
    // since the channel still reads them.
    if (fadeMs > 0 && !m_channels[static_cast<size_t>(channel)].paused) {
        Mix_FadeOutChannel(channel, fadeMs);
        return;
    }
    // Halting comes first, so that SDL_mixer no longer reads the samples released next.
    Mix_HaltChannel(channel);
    Channel& slot = m_channels[static_cast<size_t>(channel)];
    ReleaseOwned(slot);
    slot.voice = 0;
    slot.paused = false;
}

void SdlMixerBackend::Pause(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0 && Mix_Playing(channel) != 0) {
        Mix_Pause(channel);
        m_channels[static_cast<size_t>(channel)].paused = true;
    }
}

void SdlMixerBackend::Resume(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Resume(channel);
        m_channels[static_cast<size_t>(channel)].paused = false;
    }
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, Volume128(volume));
    }
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // Mix_Playing also counts paused channels, which is why the flag is kept and tested
    // separately.
    return channel >= 0 && !m_channels[static_cast<size_t>(channel)].paused && Mix_Playing(channel) != 0;
}

void SdlMixerBackend::StopAll() {
    // -1 halts all channels, which has to happen before their samples are released.
    Mix_HaltChannel(-1);
    for (auto& channel : m_channels) {
        ReleaseOwned(channel);
        channel.voice = 0;
        channel.paused = false;
    }
}

}  // namespace engine
