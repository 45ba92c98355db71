#pragma once

#include "platform/core/Callback.h"

namespace sport {

/// Makes sure that the player is logged in to the social network with the basic profile, one request at a time.
class FacebookLogin {
public:
    static constexpr const char* BASIC_PERMISSION = "public_profile";

    FacebookLogin() = delete;

    /// For a player who is logged in, the success callback runs inside this call. Answers false, and drops both
    /// callbacks, while an earlier request is pending; it is until its own callback has returned.
    static bool requestLoginWithCallbacks(platform::Callback<> callbackOnSuccess,
                                          platform::Callback<> callbackOnFail = {});
    /// Stops listening to the network's login notices.
    static void removeListeners();
};

} // namespace sport
