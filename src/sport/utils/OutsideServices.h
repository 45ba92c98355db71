#pragma once

#include <string>

namespace sport {

// The steps of an application's start-up that open the outside services, with the ids of the package's settings. Each
// skips a service that is not supported.

void setUpAdNetworks();
/// Needs the user data: rating the game, or refusing for good, turns the prompt off there.
void setUpRatePrompt(const std::string& gameVersion, const std::string& storeLink);
/// Throws `ArgumentError` when the settings have no Android id for it.
void setUpRewardedVideo();
void setUpSocialNetwork();

/// For the winner of a cup: lets the rate prompt appear, unless the player has turned it off. A failure of the service
/// is recorded as an analytics event and goes no further.
void offerRatePrompt();

} // namespace sport
