/*
 * Plays sounds through SDL_mixer by two routes: start() decodes short recordings into chunks on
 * one of 32 channels and sends long ones to the single music stream. Both routes draw their
 * playback numbers from lastPlayback_, and later calls find the stream or channel by that number.
 * Output owns the library's state and tears it down in order. measure() may open an Output on the
 * dummy driver just to read a duration, so audible_, not output_, tells whether sound can be
 * started.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Sound.h"
#include "platform/core/ClassState.h"
#include "platform/core/Error.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <optional>

namespace platform {
namespace {

/// The rate of the game's recordings. Mixing at another would put a resampler's seam into the music's loop.
constexpr int SAMPLE_RATE = 44100;
// At 44100 frames a second, 512 frames last about 12 milliseconds, which bounds how finely a gain
// change can take effect.
constexpr int BUFFER_FRAMES = 512;
constexpr int CHANNEL_COUNT = 32;
constexpr double LONGEST_DECODED_SECONDS = 10;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

// The reader refers to the bytes without copying them, so they must outlive whatever reads through
// it.
SDL_RWops* readerOf(std::span<const std::uint8_t> bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

bool isWave(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view MAGIC = "RIFF";
    return bytes.size() >= MAGIC.size() && std::ranges::equal(bytes.first(MAGIC.size()), MAGIC);
}

// Loads the samples just for their size and derives the length from the format. For example,
// 176400 bytes of 16-bit stereo at 44100 Hz give 176400 * 8 / 16 / 2 / 44100 = 1 second.
double measureWave(std::span<const std::uint8_t> bytes) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(readerOf(bytes), SDL_TRUE, &format, &samples, &size)) throw Error(SDL_GetError());
    SDL_FreeWAV(samples);
    return size * 8.0 / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

// The music goes on reading from the bytes while it plays, so their owner must be kept as long as
// the result. It is null when the library cannot open them.
Music openStream(std::span<const std::uint8_t> bytes) {
    return Music(Mix_LoadMUSType_RW(readerOf(bytes), isWave(bytes) ? MUS_WAV : MUS_MP3, SDL_TRUE));
}

// The stream has one volume for both speakers, so the two gains are averaged and capped at 1.
// Gains of 1 and 0.5 give 0.75, which is 96 of 128.
void setStreamGain(StereoGain gain) {
    Mix_VolumeMusic(static_cast<int>(std::lround(std::min((gain.left + gain.right) / 2, 1.0) * MIX_MAX_VOLUME)));
}

/// The mixer library cannot amplify, so each channel's gain is applied by an effect, on the audio thread.
struct Channel {
    Mixer::Playback playback = Mixer::NO_PLAYBACK;
    // Atomic because the game's thread writes them while the audio thread reads them in amplify().
    std::array<std::atomic<float>, 2> gains;

    void setGain(StereoGain gain) {
        gains[0] = static_cast<float>(gain.left);
        gains[1] = static_cast<float>(gain.right);
    }
    // Samples alternate between left and right, so the parity of the index picks the gain.
    // Clamping keeps a loud sample from wrapping round: 20000 at gain 2 becomes 32767, not a
    // negative number.
    static void amplify(int, void* buffer, int size, void* channel) {
        const auto& shared = static_cast<Channel*>(channel)->gains;
        const std::array<float, 2> gains{shared[0], shared[1]};
        const std::span samples(static_cast<Sint16*>(buffer), size / sizeof(Sint16));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<Sint16>(std::clamp<float>(samples[i] * gains[i % 2], INT16_MIN, INT16_MAX));
    }
};

bool hasSoundSignature(std::span<const std::uint8_t> bytes) {
    const std::string_view start(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return start.starts_with("RIFF") || start.starts_with("ID3") || start.starts_with('\xFF');
}

} // namespace

/// The open mixer library and all that must go before it closes.
class Mixer::Output {
public:
    /// A null `driver` is the machine's own. Throws `Error` when it cannot be opened.
    explicit Output(const char* driver) {
        // The hint overrides the driver for this one start and is reset right after, so that a
        // later Output with a null driver gets the machine's own.
        if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!started) throw Error(SDL_GetError());
        if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
            // Copied before the subsystem quits, since further SDL calls may change the message.
            const std::string reason = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw Error(reason);
        }
        Mix_AllocateChannels(CHANNEL_COUNT);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    // Playback stops first, then the music and chunks are freed while the library is still open,
    // and the audio subsystem quits last.
    ~Output() {
        Mix_HaltChannel(-1);
        stream.reset();
        decoded_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Null for a sound that cannot be decoded.
    Mix_Chunk* chunkOf(const Ref<Sound>& sound) {
        // A failed decode leaves a null entry behind, so the sound is neither decoded nor reported
        // again on later plays.
        const auto [entry, isNew] = decoded_.try_emplace(sound);
        if (isNew) entry->second.reset(Mix_LoadWAV_RW(readerOf(sound->bytes()), SDL_TRUE));
        if (isNew && !entry->second)
            reportProblem(fmt::format("Cannot play the sound {}: {}", sound->name(), SDL_GetError()));
        return entry->second.get();
    }
    // A channel keeps its number after its sound has ended, until another one starts there.
    // Channels that were never used hold NO_PLAYBACK, so callers must rule that value out first.
    [[nodiscard]] std::optional<int> channelOf(Playback playback) const {
        const auto found = std::ranges::find(channels, playback, &Channel::playback);
        if (found == channels.end()) return std::nullopt;
        return static_cast<int>(found - channels.begin());
    }

    // Indexed by the library's channel numbers. The effects hold pointers into this array, so it
    // must stay in place while the output is open.
    std::array<Channel, CHANNEL_COUNT> channels;
    // Keeps alive the bytes that the stream reads.
    Ref<Sound> streamedSound;
    Music stream;
    Playback streamPlayback = NO_PLAYBACK;

private:
    std::map<Ref<Sound>, Chunk, std::less<const Sound*>> decoded_;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer& Mixer::instance() { return classState<Mixer>(); }

void Mixer::openDevice() {
    // The old output closes before the new one opens, which also removes a dummy one left by
    // measure(). Playings on the old output end here.
    output_.reset();
    try {
        output_ = std::make_unique<Output>(nullptr);
    } catch (const Error& error) {
        reportProblem(fmt::format("No sound device ({}); the game runs silent.", error.what()));
    }
    audible_ = output_ != nullptr;
}

double Mixer::measure(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) throw Error("it is empty");
    if (isWave(bytes)) return measureWave(bytes);
    // The decoder only works for an open output, if need be one that leads nowhere.
    if (!output_) output_ = std::make_unique<Output>("dummy");
    // The MP3 decoder would try anything, and complain on stderr by itself.
    const Music music = hasSoundSignature(bytes) ? openStream(bytes) : Music();
    // A null music or a duration the library cannot tell both end up at or below zero, and so in
    // the error.
    const double seconds = music ? Mix_MusicDuration(music.get()) : 0;
    if (seconds <= 0) throw Error("it is neither WAV nor MP3");
    return seconds;
}

Mixer::Playback Mixer::start(const Ref<Sound>& sound, int loops, StereoGain gain) {
    if (!audible_) return NO_PLAYBACK;
    return sound->duration() > LONGEST_DECODED_SECONDS ? startStream(sound, loops, gain)
                                                       : startChunk(sound, loops, gain);
}

Mixer::Playback Mixer::startStream(const Ref<Sound>& sound, int loops, StereoGain gain) {
    // Replacing the stream frees the previous music, which ends it. The previous sound is released
    // on the next line, after its reader has gone.
    output_->stream = openStream(sound->bytes());
    output_->streamedSound = sound;
    setStreamGain(gain);
    // The library counts plays rather than repeats here, so 0 becomes 1 and 2 becomes 3, while -1
    // still means for ever.
    if (Mix_PlayMusic(output_->stream.get(), loops < 0 ? -1 : loops + 1) != 0)
        reportProblem(fmt::format("Cannot play the sound {}: {}", sound->name(), SDL_GetError()));
    return output_->streamPlayback = ++lastPlayback_;
}

Mixer::Playback Mixer::startChunk(const Ref<Sound>& sound, int loops, StereoGain gain) {
    Mix_Chunk* chunk = output_->chunkOf(sound);
    // Finds a free channel, or gives -1 when all are busy; the new sound is then dropped rather
    // than cutting off another.
    const int index = Mix_GroupAvailable(-1);
    if (!chunk || index < 0) return NO_PLAYBACK;
    Channel& channel = output_->channels[index];
    channel.setGain(gain);
    // Clears earlier effects so that the gain is not applied twice on a reused channel.
    Mix_UnregisterAllEffects(index);
    Mix_RegisterEffect(index, Channel::amplify, nullptr, &channel);
    Mix_PlayChannel(index, chunk, loops);
    return channel.playback = ++lastPlayback_;
}

void Mixer::setGain(Playback playback, StereoGain gain) {
    // An unused stream or channel holds NO_PLAYBACK too, so without this test the null number
    // would match one of them.
    if (!audible_ || playback == NO_PLAYBACK) return;
    if (playback == output_->streamPlayback) setStreamGain(gain);
    if (const auto index = output_->channelOf(playback)) output_->channels[*index].setGain(gain);
}

void Mixer::setPaused(Playback playback, bool paused) {
    if (!audible_ || playback == NO_PLAYBACK) return;
    if (playback == output_->streamPlayback) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const auto index = output_->channelOf(playback)) paused ? Mix_Pause(*index) : Mix_Resume(*index);
}

// Numbers are not reused, so an old one cannot halt the sound that has since taken over its
// channel or the stream.
void Mixer::stop(Playback playback) {
    if (!audible_ || playback == NO_PLAYBACK) return;
    if (playback == output_->streamPlayback) Mix_HaltMusic();
    if (const auto index = output_->channelOf(playback)) Mix_HaltChannel(*index);
}

} // namespace platform
