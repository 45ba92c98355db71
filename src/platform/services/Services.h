#pragma once

#include "platform/core/Object.h"

namespace platform {

class AdNetwork;
class Analytics;
class AssetManager;
class GameService;
class InstalledApps;
class InterstitialNetwork;
class RatePrompt;
class RewardedVideo;
class SocialNetwork;

/// One of each outside service.
struct ServiceBackEnd {
    Ref<Analytics> analytics;
    Ref<GameService> gameService;
    Ref<SocialNetwork> socialNetwork;
    Ref<RewardedVideo> rewardedVideo;
    Ref<RatePrompt> ratePrompt;
    Ref<InstalledApps> installedApps;
    Ref<AdNetwork> adNetwork;
    Ref<InterstitialNetwork> interstitialNetwork;
};

/// Does what can be done on this machine, and sends nothing anywhere. It needs a running `Runtime`.
[[nodiscard]] ServiceBackEnd makeLocalServices();
/// Supports nothing.
[[nodiscard]] ServiceBackEnd makeNoServices();

/// The services of the running application. The first use picks the back end that the runtime's options name.
class Services {
public:
    Services() = delete;

    /// Puts another back end in that one's place. Whoever has subscribed to a service by then stays with the old one.
    static void use(ServiceBackEnd backEnd);

    [[nodiscard]] static Analytics& analytics();
    [[nodiscard]] static GameService& gameService();
    [[nodiscard]] static SocialNetwork& socialNetwork();
    [[nodiscard]] static RewardedVideo& rewardedVideo();
    [[nodiscard]] static RatePrompt& ratePrompt();
    [[nodiscard]] static InstalledApps& installedApps();
    [[nodiscard]] static AdNetwork& adNetwork();
    [[nodiscard]] static InterstitialNetwork& interstitialNetwork();

    /// The game's loaded pictures and sounds, which the local views borrow; null until the game has lent them.
    [[nodiscard]] static const AssetManager* art();
    static void lendArt(const AssetManager* art);
};

} // namespace platform
