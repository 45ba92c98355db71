/*
 * Runs one clip at a time, held weakly, and turns its start and end into the signals of a rewarded
 * advertisement.
 */
#include "platform/services/local/LocalRewardedVideo.h"

#include "platform/core/Turn.h"
#include "platform/services/local/ClipView.h"

namespace platform {

bool LocalRewardedVideo::isAdAvailable() const { return !clip_ && ClipView::canPlay(); }

void LocalRewardedVideo::playRewardedAd() {
    // A request made while a clip is up, or when none can play, raises no signal.
    if (!isAdAvailable()) return;
    // Episodes count up from 0. The sound and back key settings are read here, so later changes do
    // not reach a clip already made.
    clip_ = make<ClipView>(ClipView::Params{.episode = clipsPlayed_++,
                                            .sound = soundEnabled_,
                                            .backKeyStops = backButtonEnabled_,
                                            .onEnded = {this, &LocalRewardedVideo::onClipEnded}});
    Turn::post({this, [this] { onStarted_Sig.dispatch(); }});
}

void LocalRewardedVideo::onClipEnded(double watched) {
    // Listeners hear of the end before they get the seconds watched and the full length.
    onFinished_Sig.dispatch();
    onViewed_Sig.dispatch(watched, ClipView::LENGTH_SECONDS);
}

} // namespace platform
