/*
 * Registers one shared set of scripted services as the platform's services and hands it to the
 * test.
 */
#include "support/ScriptedServices.h"

#include "platform/core/ClassState.h"
#include "platform/services/Services.h"

namespace support {

ScriptedServices& ScriptedServices::install() {
    auto& scripted = platform::classState<ScriptedServices>();
    // Runs at each call, so merely fetching the set, as ScreensTest::services() does, registers
    // the same objects again.
    platform::Services::use({.analytics = scripted.analytics,
                             .gameService = scripted.gameService,
                             .socialNetwork = scripted.socialNetwork,
                             .rewardedVideo = scripted.rewardedVideo,
                             .ratePrompt = scripted.ratePrompt,
                             .installedApps = scripted.installedApps,
                             .adNetwork = scripted.adNetwork,
                             .interstitialNetwork = scripted.interstitialNetwork});
    return scripted;
}

} // namespace support
