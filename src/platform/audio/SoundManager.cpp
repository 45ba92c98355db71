/*
 * Registers sounds by name within groups and plays them through Voice objects. SoundManager finds
 * a ManagedSound, which creates a voice for each new playing and keeps it in voices_, oldest
 * first. Volume and mute come together in audibleVolume(), which is read when a voice starts and
 * pushed to running voices when either changes. A name is held by one group at a time, because
 * addSound() removes the earlier holder.
 */
#include "platform/audio/SoundManager.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace platform {
namespace {

/// More playings of one sound at once only add up to a roar.
constexpr std::size_t MOST_VOICES_PER_SOUND = 4;

} // namespace

ManagedSound::ManagedSound(std::string name, Ref<Sound> sound, SoundGroup& group, bool permanent)
    : name_(std::move(name)), sound_(std::move(sound)), group_(&group), permanent_(permanent) {}

SoundGroup& ManagedSound::group() const { return *group_; }

Voice& ManagedSound::play(SoundPlacement placement) {
    // Finished voices are dropped first, so that they neither count towards the limit nor pass for
    // a permanent sound that still plays.
    std::erase_if(voices_, [](const Ref<Voice>& voice) { return !voice->isPlaying(); });
    // The running voice is returned as it is; the new placement is ignored and no signal is sent.
    if (permanent_ && !voices_.empty()) return *voices_.front();
    // The front is the oldest, so a fifth playing ends the first of the four.
    if (voices_.size() == MOST_VOICES_PER_SOUND) {
        voices_.front()->dispose();
        voices_.erase(voices_.begin());
    }
    Voice& voice = *voices_.emplace_back(make<Voice>(sound_, loops_, audibleVolume(), placement));
    // Reports the set volume even when muted; the separate flag tells listeners that nothing is
    // heard.
    Mixer::instance().onSoundPlayed_Sig.dispatch({.name = name_, .volume = volume_, .muted = silenced()});
    return voice;
}

void ManagedSound::stop() {
    // The list is emptied before the voices are disposed, so code that runs during disposal finds
    // no half-stopped voices in it.
    for (const auto& voice : std::exchange(voices_, {})) voice->dispose();
}

void ManagedSound::pause() {
    for (const auto& voice : voices_) voice->setPaused(true);
}

void ManagedSound::resume() {
    for (const auto& voice : voices_) voice->setPaused(false);
}

bool ManagedSound::isPlaying() const {
    return std::ranges::any_of(voices_, [](const Ref<Voice>& voice) { return voice->isPlaying(); });
}

bool ManagedSound::isPaused() const {
    return std::ranges::any_of(voices_, [](const Ref<Voice>& voice) { return voice->isPlaying() && voice->paused(); });
}

void ManagedSound::setVolume(double volume) {
    volume_ = volume;
    applyVolume();
}

void ManagedSound::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

// The group is held weakly, so a sound whose group is gone counts as silenced. That test must
// precede the call on the group.
bool ManagedSound::silenced() const { return mute_ || !group_ || group_->mute(); }

double ManagedSound::audibleVolume() const { return silenced() ? 0 : volume_; }

void ManagedSound::applyVolume() {
    for (const auto& voice : voices_) voice->setVolume(audibleVolume());
}

void ManagedSound::onDispose() {
    stop();
    Object::onDispose();
}

// Updates what is playing now; later playings ask the group for its mute state themselves.
void SoundGroup::setMute(bool mute) {
    mute_ = mute;
    for (const auto& [name, sound] : sounds_) sound->applyVolume();
}

ManagedSound* SoundGroup::getSound(std::string_view name) const {
    const auto found = sounds_.find(name);
    return found == sounds_.end() ? nullptr : found->second.get();
}

ManagedSound& SoundManager::addSound(const std::string& name, const SoundParams& params) {
    if (!params.sound) throw ArgumentError("[SoundManager] no sound was given for " + name);
    // The search covers all groups, so a name registered under UI and then under SFX leaves UI.
    // Disposing stops the voices, and the erase then drops the map's reference.
    if (ManagedSound* replaced = getSound(name)) {
        replaced->dispose();
        replaced->group().sounds_.erase(name);
    }
    SoundGroup& group = getGroup(params.group);
    return *(group.sounds_[name] = make<ManagedSound>(name, params.sound, group, params.permanent));
}

ManagedSound* SoundManager::getSound(std::string_view name) const {
    for (const auto& [groupName, group] : groups_)
        if (ManagedSound* sound = group->getSound(name)) return sound;
    return nullptr;
}

SoundGroup& SoundManager::getGroup(const std::string& name) {
    // The lookup inserts a null entry for a new name, which is filled at once, so the other loops
    // can use groups without a null test.
    Ref<SoundGroup>& group = groups_[name];
    if (!group) group = make<SoundGroup>(name);
    return *group;
}

void SoundManager::playSound(std::string_view name) const {
    if (ManagedSound* sound = getSound(name)) sound->play();
}

bool SoundManager::soundIsPlaying(std::string_view name) const {
    const ManagedSound* sound = getSound(name);
    return sound && sound->isPlaying();
}

void SoundManager::pauseAll() { forEachSound(&ManagedSound::pause); }

void SoundManager::resumeAll() { forEachSound(&ManagedSound::resume); }

// Walks the maps directly, so the operation must not add or remove sounds or groups.
void SoundManager::forEachSound(void (ManagedSound::*operation)()) {
    for (const auto& [groupName, group] : groups_)
        for (const auto& [name, sound] : group->sounds_) (sound.get()->*operation)();
}

void SoundManager::onDispose() {
    // The sounds are disposed explicitly because clearing the maps merely drops references, and
    // one held elsewhere would play on.
    forEachSound(&ManagedSound::dispose);
    groups_.clear();
    Object::onDispose();
}

} // namespace platform
