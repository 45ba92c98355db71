#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace platform {

/// Asks the player to rate the game, when its limits allow.
class RatePrompt : public Object {
public:
    struct Config {
        std::string title;
        std::string message;
        std::string rateLabel;
        std::string declineLabel;
        std::string neverLabel;
        int minLaunches = 0;
        int minEvents = 0;
        /// Since the first launch.
        int minDays = 0;
        int daysBeforeAskingAgain = 1;
        /// A rating counts for this version of the game.
        std::string version{};
        /// Where the rating is given.
        std::string storeLink{};
    };

    Signal<> onRateSelected_Sig;
    Signal<> onLaterSelected_Sig;
    Signal<> onNeverSelected_Sig;

    [[nodiscard]] virtual bool isSupported() const = 0;
    virtual void create(const Config& config) = 0;
    [[nodiscard]] virtual bool didRateCurrentVersion() const = 0;
    /// Counts one of the events that `minEvents` waits for.
    virtual void countEvent() = 0;
    /// Counts a launch and shows the prompt if it is due. Throws `ServiceError` when that fails.
    virtual void onLaunch() = 0;
};

} // namespace platform
