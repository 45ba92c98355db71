#pragma once

#include "platform/audio/Sound.h"
#include "platform/audio/Voice.h"

#include <map>
#include <string_view>
#include <vector>

namespace platform {

class SoundGroup;

/// A sound as the game plays it: registered under a name, with a volume that stays until someone sets another.
class ManagedSound final : public Object {
public:
    static constexpr int LOOP_FOREVER = -1;

    /// For `SoundManager::addSound`.
    ManagedSound(std::string name, Ref<Sound> sound, SoundGroup& group, bool permanent);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] SoundGroup& group() const;
    [[nodiscard]] bool permanent() const { return permanent_; }

    /// Starts the sound, on top of its earlier playings. A muted sound plays too, unheard.
    Voice& play(SoundPlacement placement = {});
    void stop();
    void pause();
    void resume();
    /// True also while paused.
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isPaused() const;

    /// 1 is as recorded, and 2 the loudest. Volume and mute act on what is playing already.
    [[nodiscard]] double volume() const { return volume_; }
    void setVolume(double volume);
    [[nodiscard]] bool mute() const { return mute_; }
    void setMute(bool mute);
    /// Its volume, or 0 while it or its group is muted.
    [[nodiscard]] double audibleVolume() const;
    /// Repeats after the first time, from the next `play()` on.
    [[nodiscard]] int loops() const { return loops_; }
    void setLoops(int loops) { loops_ = loops; }

private:
    friend class SoundGroup;
    void onDispose() override;
    [[nodiscard]] bool silenced() const;
    void applyVolume();

    std::string name_;
    Ref<Sound> sound_;
    Weak<SoundGroup> group_;
    bool permanent_;
    double volume_ = 1;
    bool mute_ = false;
    int loops_ = 0;
    std::vector<Ref<Voice>> voices_;
};

/// Sounds that are muted together, those registered later included.
class SoundGroup final : public Object {
public:
    explicit SoundGroup(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] bool mute() const { return mute_; }
    void setMute(bool mute);
    /// Null when the group has none of that name.
    [[nodiscard]] ManagedSound* getSound(std::string_view name) const;
    [[nodiscard]] int numSounds() const { return static_cast<int>(sounds_.size()); }

private:
    friend class SoundManager;

    std::string name_;
    bool mute_ = false;
    std::map<std::string, Ref<ManagedSound>, std::less<>> sounds_;
};

/// The game's sounds by name and group. Disposing it stops them.
class SoundManager final : public Object {
public:
    static constexpr const char* SFX = "SFX";
    static constexpr const char* UI = "UI";
    static constexpr const char* BGM = "BGM";

    struct SoundParams {
        Ref<Sound> sound;
        std::string group = SFX;
        /// A permanent sound, such as music, is never doubled or cut short by being played again.
        bool permanent = false;
    };

    /// Replaces a sound of the same name. Throws `ArgumentError` without a sound.
    ManagedSound& addSound(const std::string& name, const SoundParams& params);
    /// Null when none has that name.
    [[nodiscard]] ManagedSound* getSound(std::string_view name) const;
    /// A group exists from its first mention.
    [[nodiscard]] SoundGroup& getGroup(const std::string& name);

    /// Does nothing for an unknown name.
    void playSound(std::string_view name) const;
    [[nodiscard]] bool soundIsPlaying(std::string_view name) const;
    void pauseAll();
    void resumeAll();

private:
    void onDispose() override;
    void forEachSound(void (ManagedSound::*operation)());

    std::map<std::string, Ref<SoundGroup>> groups_;
};

} // namespace platform
