/*
 * Starts the advertising, rating, video and social services with ids from the package settings,
 * and later offers the rate prompt. The set-up steps do not call each other, but the rating step
 * must precede offerRatePrompt, since it creates the prompt and connects its answers to the user
 * data. The turned-off flag kept there links the two: one sets it, the other obeys it.
 */
#include "sport/utils/OutsideServices.h"

#include "platform/runtime/Settings.h"
#include "platform/services/RatePrompt.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/ServiceError.h"
#include "platform/services/Services.h"
#include "platform/services/SocialNetwork.h"
#include "ruze/mobile/monetisation/AdMobUtils.h"
#include "ruze/mobile/monetisation/LeadBoltUtils.h"
#include "sport/gameData/UserData.h"
#include "sport/utils/Tracker.h"

#include <fmt/format.h>

namespace sport {
namespace {

using platform::ServiceError;
using platform::Services;
using platform::Settings;

void turnRatePromptOff() { UserData::current().setRateBoxTurnedOffState(true); }

} // namespace

void setUpAdNetworks() {
    ruze::AdMobUtils::init(Settings::text("ads.bannerUnitID"), Settings::text("ads.interstitialUnitID"));
    ruze::LeadBoltUtils::init(Settings::text("ads.secondInterstitialID"), Settings::text("ads.secondAudioID"));
}

void setUpRatePrompt(const std::string& gameVersion, const std::string& storeLink) {
    platform::RatePrompt& prompt = Services::ratePrompt();
    if (!prompt.isSupported()) return;
    prompt.create({.title = "Rate this game",
                   .message = "If you like this game, please rate it!",
                   .rateLabel = "I like it, Rate game",
                   .declineLabel = "Later",
                   .neverLabel = "I don't like this game",
                   .daysBeforeAskingAgain = 1,
                   .version = gameVersion,
                   .storeLink = storeLink});
    // Choosing to rate and refusing for good both set the flag. Choosing "Later" has no handler
    // here, so the prompt may be offered again.
    prompt.onNeverSelected_Sig.add(&turnRatePromptOff);
    prompt.onRateSelected_Sig.add(&turnRatePromptOff);
    // This covers a rating that the prompt already knows of, for which no signal would arrive now.
    if (prompt.didRateCurrentVersion()) turnRatePromptOff();
}

void setUpRewardedVideo() {
    // Support is checked before the ids, so a platform without rewarded video can start with no
    // Android id in its settings.
    if (!Services::rewardedVideo().isSupported()) return;
    const std::string androidID = Settings::text("video.androidApplicationID");
    // The Android id is required on every platform that supports the service, whereas the iOS id
    // is passed on unchecked.
    if (androidID.empty()) throw ArgumentError("The Android game id of the video network was not specified");
    Services::rewardedVideo().create({Settings::text("video.iosApplicationID"), androidID});
}

void setUpSocialNetwork() {
    platform::SocialNetwork& network = Services::socialNetwork();
    if (network.isSupported() && network.isAvailable()) network.init(Settings::text("social.applicationID"));
}

void offerRatePrompt() {
    // The flag is read at each call, so a refusal made earlier in the same session already counts.
    if (!Services::ratePrompt().isSupported() || UserData::current().getRateBoxTurnedOffState()) return;
    try {
        Services::ratePrompt().onLaunch();
    } catch (const ServiceError& error) {
        // The label tells the kinds of error apart in the event. An EVENT error with id 7 gives
        // "ErrorID: 7, text: ..." and another kind gives "ErrorID: 7, msg: ...".
        const char* label = error.kind() == ServiceError::Kind::EVENT ? "text" : "msg";
        Tracker::trackEvent("RateboxFail", fmt::format("ErrorID: {}, {}: {}", error.id(), label, error.what()));
    }
}

} // namespace sport
