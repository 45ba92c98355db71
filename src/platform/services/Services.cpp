/*
 * Keeps the application's one back end and hands out its services by reference. Each getter goes
 * through `backEnd`, which chooses on the first call and keeps that choice until `use` replaces
 * it. The lent art sits in the same state, but does not depend on the back end.
 */
#include "platform/services/Services.h"

#include "platform/core/ClassState.h"
#include "platform/display/AssetManager.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct ServicesState {
    std::optional<ServiceBackEnd> backEnd;
    Weak<const AssetManager> art;
};

const ServiceBackEnd& backEnd() {
    std::optional<ServiceBackEnd>& chosen = classState<ServicesState>().backEnd;
    if (!chosen) {
        // `exists` is asked first, so that without a runtime the choice falls on `makeNoServices`,
        // which needs none.
        const bool local = Runtime::exists() && Runtime::current().options().services == Options::Services::LOCAL;
        chosen = local ? makeLocalServices() : makeNoServices();
    }
    return *chosen;
}

} // namespace

// This lets go of the old back end's `Ref`s, so a reference from an earlier getter call must not
// be relied on afterwards.
void Services::use(ServiceBackEnd backEnd) { classState<ServicesState>().backEnd = std::move(backEnd); }

Analytics& Services::analytics() { return *backEnd().analytics; }
GameService& Services::gameService() { return *backEnd().gameService; }
SocialNetwork& Services::socialNetwork() { return *backEnd().socialNetwork; }
RewardedVideo& Services::rewardedVideo() { return *backEnd().rewardedVideo; }
RatePrompt& Services::ratePrompt() { return *backEnd().ratePrompt; }
InstalledApps& Services::installedApps() { return *backEnd().installedApps; }
AdNetwork& Services::adNetwork() { return *backEnd().adNetwork; }
InterstitialNetwork& Services::interstitialNetwork() { return *backEnd().interstitialNetwork; }

const AssetManager* Services::art() { return classState<ServicesState>().art; }
void Services::lendArt(const AssetManager* art) { classState<ServicesState>().art = art; }

} // namespace platform
