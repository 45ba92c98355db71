#pragma once

#include "platform/core/Object.h"

#include <optional>
#include <string>

namespace platform {

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::optional<std::string> label{};
    /// Never negative.
    std::optional<int> value{};

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Takes usage reports. What becomes of one is the service's business: the game never hears of it again.
class Analytics : public Object {
public:
    virtual void record(const std::string& propertyID, const AnalyticsEvent& event) = 0;
};

} // namespace platform
