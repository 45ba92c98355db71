#pragma once

#include "platform/services/Analytics.h"

#include <string_view>

namespace sport {

/// The game's line to the analytics service. Senders build their own events and need not ask whether there is a line.
class Tracker {
public:
    /// The platform's name in the events of the start-up and of errors.
    static constexpr const char* PLATFORM = "android";

    /// The game's account at the service; empty, as at first, switches analytics off.
    [[nodiscard]] static const std::string& propertyID();
    static void setPropertyID(std::string id);
    /// Null while the property id is empty. The tracker keeps the id that it was first asked for under.
    [[nodiscard]] static Tracker* getInstance();

    /// Records an event on the tracker; without one the event is dropped.
    static void trackEvent(std::string category, std::string action, std::optional<std::string> label = {},
                           std::optional<int> value = {});
    /// Records "error" and "errorStackTrace" for an error that nobody caught.
    static void trackError(const std::string& gameVersion, int errorID, const std::string& message,
                           std::string_view stackTrace);
    /// Records "claimPromo" for the reward of an installation.
    static void trackClaim(std::string action, int amount);

    void record(const platform::AnalyticsEvent& event) const;

private:
    explicit Tracker(std::string account) : account_(std::move(account)) {}

    std::string account_;
};

} // namespace sport
