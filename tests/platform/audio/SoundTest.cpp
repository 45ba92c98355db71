/*
 * Follows sound from file bytes to mixed samples. The first tests read recordings and inspect the
 * gain and state of voices, with a settable clock standing in for playing time. A further test
 * ties a voice to an object in a running engine and compares its stereo gain at several positions.
 * The last one opens a dummy audio device and examines the frames the mixer produces on its own
 * thread. Nearly all of them use generated recordings of one constant level, so an expected output
 * is a simple product.
 */
#include "platform/audio/SoundSpace.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/framework/Engine.h"
#include "platform/framework/State.h"
#include "platform/runtime/Package.h"
#include "support/RuntimeTest.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <set>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::uint32_t RATE = 44100;

/// A mono WAV file whose every sample is `level`.
Ref<Sound> steadySound(double seconds, std::int16_t level) {
    const auto samples = static_cast<std::uint32_t>(seconds * RATE);
    std::vector<std::uint8_t> bytes;
    // Writes the tag's characters, then each word as four bytes with the lowest first, which is
    // the order WAV uses whatever the machine's own order is.
    const auto add = [&](std::string_view tag, std::initializer_list<std::uint32_t> words) {
        bytes.insert(bytes.end(), tag.begin(), tag.end());
        for (const std::uint32_t word : words)
            for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
    };
    // The RIFF size counts what follows it: 36 bytes of remaining header and two bytes per sample.
    add("RIFF", {36 + samples * 2});
    // Two words pack a pair of 16-bit fields each: 0x00010001 is PCM with one channel, 0x00100002
    // is two bytes per frame and 16 bits per sample.
    add("WAVEfmt ", {16, 0x00010001, RATE, RATE * 2, 0x00100002});
    add("data", {samples * 2});
    // One word carries two samples, hence half as many rounds. The durations used here give even
    // counts, such as 882 for 0.02 seconds, so no sample is left over. The unsigned cast keeps a
    // negative level from spilling its sign into the upper half.
    for (std::uint32_t i = 0; i < samples / 2; ++i) add("", {static_cast<std::uint16_t>(level) * 0x00010001U});
    return Sound::fromCopy("steady", bytes);
}

TEST(Sound, MeasuresRecordingsAndNamesThoseItCannotRead) {
    EXPECT_DOUBLE_EQ(steadySound(0.5, 1)->duration(), 0.5);
    const auto music = Sound::fromFile(packagePath("sound/Music.mp3"));
    EXPECT_EQ(music->name(), "Music");
    EXPECT_GE(music->duration(), 45);

    const TemporaryFolder folder;
    const auto file = folder.path() / "Broken.mp3";
    // The file has not been written yet, so this is the missing-file case; the loop covers files
    // that exist but cannot be decoded.
    EXPECT_THAT([&] { return Sound::fromFile(file); }, ThrowsMessage<Error>(HasSubstr(file)));
    for (const char* bytes : {"", "RIFF and no more", "not a sound at all"}) {
        writeFile(file, bytes);
        EXPECT_THAT([&] { return Sound::fromFile(file); }, ThrowsMessage<Error>(HasSubstr(file)));
    }
}

TEST(SoundManager, AGroupsMuteCoversSoundsRegisteredLaterAndNoOthers) {
    SoundManager sounds;
    // The group is muted while it has no sounds, so the mute must be kept by the group and applied
    // to whatever joins it later.
    sounds.getGroup("BGM").setMute(true);
    ManagedSound& music = sounds.addSound("Music", {steadySound(1, 1), "BGM", true});
    ManagedSound& click = sounds.addSound("Click", {steadySound(1, 1), "UI"});
    EXPECT_EQ(sounds.getGroup("BGM").getSound("Click"), nullptr);

    const Voice& voice = music.play();
    // A volume set under a mute changes nothing audible, but must be remembered: the gain goes
    // from 0 to 0.2 once the mute is lifted.
    music.setVolume(0.2);
    EXPECT_EQ(voice.gain().left, 0);
    EXPECT_EQ(click.play().gain().left, 1);
    sounds.getGroup("BGM").setMute(false);
    EXPECT_EQ(voice.gain().left, 0.2);
    EXPECT_EQ(&music.play(), &voice) << "music is not doubled";
    sounds.dispose();
    EXPECT_FALSE(voice.isPlaying());
}

TEST(SoundManager, ASoundLastsItsLoopsAndItsPausesWithoutADevice) {
    double now = 0;
    Time::setSource([&] { return now; });
    SoundManager sounds;
    // One loop means one repeat, so this sound lasts two seconds. It is paused at 1.5 with half a
    // second left and resumed at 10, so it ends at 10.5, between the two checks below.
    sounds.addSound("twice", {steadySound(1, 1)}).setLoops(1);
    sounds.addSound("endless", {steadySound(1, 1)}).setLoops(ManagedSound::LOOP_FOREVER);
    // Playing a name that was never registered must pass without an error.
    for (const char* name : {"twice", "endless", "unknown"}) sounds.playSound(name);
    now = 1.5;
    sounds.pauseAll();
    now = 10;
    EXPECT_TRUE(sounds.getSound("twice")->isPaused());
    sounds.resumeAll();
    now = 10.4;
    EXPECT_TRUE(sounds.soundIsPlaying("twice"));
    now = 10.6;
    EXPECT_FALSE(sounds.soundIsPlaying("twice"));
    EXPECT_TRUE(sounds.soundIsPlaying("endless"));
}

using SoundSpaceTest = support::RuntimeTest;

TEST_F(SoundSpaceTest, ASoundFollowsItsObjectAndFadesOnlyOutOfSight) {
    start([] { return make<Engine>(); });
    Engine& engine = application<Engine>();
    engine.setState(make<State>());
    engine.setPlaying(true);
    frames(2);
    engine.state()->add(make<SoundSpace>("soundSpace"));
    const auto ball = engine.state()->add(make<SpriteObject>("ball", ObjectParams{.y = 100}));
    frames(2);

    // The voice is held by a Ref because it is still examined after its object has been killed.
    const Ref<Voice> voice = &SoundObject(*ball).play(engine.sound().addSound("hum", {steadySound(1, 1)}));
    const double width = stage().stageWidth();
    // Across the stage only the balance changes: the far ear drops to 0.4 at either edge. Beyond
    // the edge both sides fade as well, so half a width outside gives half of {0.4, 1}, which is
    // {0.2, 0.5}.
    const std::pair<double, StereoGain> cases[] = {
        {0, {1, 0.4}}, {width / 2, {1, 1}}, {width, {0.4, 1}}, {width * 1.5, {0.2, 0.5}}, {width * 3, {0, 0}}};
    for (const auto& [x, gain] : cases) {
        ball->setX(x);
        // The gain is brought up to date by a frame, not by setX itself.
        frames();
        EXPECT_NEAR(voice->gain().left, gain.left, 0.01) << x;
        EXPECT_NEAR(voice->gain().right, gain.right, 0.01) << x;
    }
    EXPECT_THAT(playedSounds(), testing::ElementsAre("hum"));
    ball->setKill(true);
    frames(2);
    EXPECT_TRUE(voice->isPlaying()) << "a sound outlives its object";
}

/// Listens to what the mixer hands to a device that leads nowhere.
class MixerTest : public testing::Test {
public:
    // The callback holds a pointer to this fixture, so it is taken off before the mutex and the
    // buffers it uses are destroyed.
    ~MixerTest() override { Mix_SetPostMix(nullptr, nullptr); }

protected:
    using Frame = std::pair<int, int>;

    MixerTest() {
        // The hint matters only while the device is being opened, and is reset straight afterwards
        // so that it does not affect later code.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Mixer::instance().openDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        Mix_SetPostMix(record, this);
    }
    /// The distinct frames of the next few buffers, after one that may have been mixed before the call.
    std::set<Frame> listen() {
        std::unique_lock lock(mutex_);
        buffers_.clear();
        // Waiting releases the mutex so that record can add buffers. At least five must arrive;
        // the first is skipped, which leaves four or more mixed after the call.
        recorded_.wait(lock, [this] { return buffers_.size() > 4; });
        std::set<Frame> frames;
        for (const auto& buffer : std::span(buffers_).subspan(1)) frames.insert(buffer.begin(), buffer.end());
        return frames;
    }

private:
    // The mixer's own signature, which hands out its buffer for writing.
    static void record(void* fixture, Uint8* bytes, int size) { // NOLINT(readability-non-const-parameter)
        auto& self = *static_cast<MixerTest*>(fixture);
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
        const std::lock_guard lock(self.mutex_);
        auto& buffer = self.buffers_.emplace_back();
        // The size is in bytes, two per sample, and left and right samples alternate. A steady
        // sound therefore collapses to a single pair in the set.
        for (int i = 0; i < size / 2; i += 2) buffer.emplace(samples[i], samples[i + 1]);
        self.recorded_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable recorded_;
    std::vector<std::set<Frame>> buffers_;
};

TEST_F(MixerTest, AmplifiesPansLoopsAndPausesRealSamples) {
    // Demands that every recorded frame match, with a margin of two for rounding.
    const auto only = [](int left, int right) {
        return testing::Each(testing::Pair(testing::AllOf(testing::Ge(left - 2), testing::Le(left + 2)),
                                           testing::AllOf(testing::Ge(right - 2), testing::Le(right + 2))));
    };
    SoundManager sounds;
    // At 882 samples the loop comes round often, and a gap at the seam would show up as a quieter
    // frame.
    ManagedSound& hum = sounds.addSound("hum", {steadySound(0.02, 20000)});
    hum.setLoops(ManagedSound::LOOP_FOREVER);
    hum.setVolume(1.3);
    Voice& voice = hum.play();
    EXPECT_THAT(listen(), only(26000, 26000));
    // The volume is capped at 2, giving 40000, which is clipped to 32767 on the right. The pan of
    // 0.5 halves the left side to 20000.
    hum.setVolume(7);
    voice.setPlacement({.pan = 0.5});
    EXPECT_THAT(listen(), only(20000, 32767)) << "twice as loud at most, and clipped, not wrapped";

    ManagedSound& music = sounds.addSound("music", {steadySound(20, 8000), "BGM", true});
    music.play();
    music.setVolume(0.25);
    // The hum was added without naming a group, and muting SFX silences it. What remains is the
    // music at 8000 * 0.25 = 2000.
    sounds.getGroup("SFX").setMute(true);
    EXPECT_THAT(listen(), only(2000, 2000));
    sounds.getGroup("SFX").setMute(false);
    sounds.pauseAll();
    EXPECT_THAT(listen(), only(0, 0));
    // Stopped during the pause, the hum must not come back with the resume.
    hum.stop();
    sounds.resumeAll();
    EXPECT_THAT(listen(), only(2000, 2000));
}

} // namespace
} // namespace platform
