/*
 * Silences three sound groups, plays a rewarded video and turns the time watched into one signal,
 * followed by a request to close. Control runs from initialize through playVideo to onViewed,
 * which the video service signals. The muted groups are remembered until the window closes or is
 * disposed.
 */
#include "sport/window/VungleRewardWindow.h"

#include "platform/audio/SoundManager.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/Services.h"
#include "ruze/QelEngine.h"

namespace sport {
namespace {

using platform::SoundManager;

/// A video counts when more than this share of it was watched.
constexpr double WATCHED_SHARE = 0.8;

platform::RewardedVideo& service() { return platform::Services::rewardedVideo(); }

} // namespace

bool VungleRewardWindow::adIsAvailable() { return service().isSupported() && service().isAdAvailable(); }

void VungleRewardWindow::initialize() {
    muteGame();
    setCloseOnBarrierClick(false);
    ExternalWindow::initialize();
    if (service().isSupported())
        playVideo();
    else
        requestClose();
}

void VungleRewardWindow::playVideo() {
    service().onViewed_Sig.add(this, &VungleRewardWindow::onViewed);
    service().setBackButtonEnabled(false);
    if (!service().isAdAvailable()) return;
    service().setSoundEnabled(engine().soundControlState() != ruze::QelEngine::SOUND_ALL_MUTED);
    service().playRewardedAd();
}

void VungleRewardWindow::onViewed(double watched, double length) {
    // A length of 0 cannot be divided by, so any time watched counts then. Of a length of 30, 24
    // is exactly the share and fails, while 25 passes.
    if (length == 0 ? watched > 0 : watched / length > WATCHED_SHARE)
        rewardEarned();
    else
        report(false, "error", -1);
    requestClose();
}

void VungleRewardWindow::rewardEarned() {
    if (params().has(CURRENCY) && params().has(REWARD))
        report(true, params()[CURRENCY].textOr(""), params()[REWARD].intOr(0));
    else
        report(true, "missing", 0);
}

void VungleRewardWindow::report(bool success, const std::string& currency, int amount) {
    // The flag is set before the dispatch, so a second report stays silent even if a handler
    // causes it.
    if (!std::exchange(reported_, true)) receivedReward_Sig.dispatch(success, currency, amount);
}

/// Past the engine's sound state, which is saved: a game that ends during the video must not start muted.
void VungleRewardWindow::muteGame() {
    for (const char* name : {SoundManager::SFX, SoundManager::UI, SoundManager::BGM}) {
        platform::SoundGroup& group = engine().sound().getGroup(name);
        // A group that was already muted is not remembered, so restoring leaves it muted.
        if (!group.mute()) mutedGroups_.emplace_back(&group);
        group.setMute(true);
    }
}

void VungleRewardWindow::restoreSound() {
    // Taking the list empties it, so the call from onDispose after onClose changes nothing.
    for (platform::SoundGroup* group : std::exchange(mutedGroups_, {}))
        if (group) group->setMute(false);
}

bool VungleRewardWindow::onClose() {
    restoreSound();
    return true;
}

void VungleRewardWindow::onDispose() {
    // An opener that is disposed itself does not ask first.
    restoreSound();
    receivedReward_Sig.removeAll();
    ExternalWindow::onDispose();
}

} // namespace sport
