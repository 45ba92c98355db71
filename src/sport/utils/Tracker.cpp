/*
 * Builds analytics events and hands them to the platform's service under the account of one lazily
 * made tracker. The error and claim senders go through trackEvent, which asks getInstance for the
 * tracker and drops the event when there is none. An event sent before the property id is set is
 * therefore lost, not queued.
 */
#include "sport/utils/Tracker.h"

#include "platform/core/ClassState.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

namespace sport {
namespace {

/// The characters of a stack trace that fit the action and the label. Number 79 is in neither.
constexpr int ACTION_TRACE_END = 79;
constexpr int LABEL_TRACE_BEGIN = 80;
constexpr int LABEL_TRACE_END = 179;

struct TrackerState {
    std::string propertyID;
    std::optional<Tracker> tracker;
};

TrackerState& state() { return platform::classState<TrackerState>(); }

/// The characters, not bytes, from `begin` up to `end`, as far as the text has them.
std::string slice(std::string_view text, int begin, int end) {
    std::string part;
    int index = -1;
    for (const char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and share the index of the lead byte
        // before them, so a character is never cut in half. In "é1" both bytes of the accented
        // letter have index 0 and the digit has index 1.
        const bool continuation = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!continuation) ++index;
        if (index >= begin && index < end) part += byte;
    }
    return part;
}

} // namespace

const std::string& Tracker::propertyID() { return state().propertyID; }

void Tracker::setPropertyID(std::string id) { state().propertyID = std::move(id); }

Tracker* Tracker::getInstance() {
    if (propertyID().empty()) return nullptr;
    // A later change to another id does not reach an existing tracker, but an empty id still makes
    // this function return null.
    if (!state().tracker) state().tracker = Tracker(propertyID());
    return &*state().tracker;
}

void Tracker::record(const platform::AnalyticsEvent& event) const {
    platform::Services::analytics().record(account_, event);
}

void Tracker::trackEvent(std::string category, std::string action, std::optional<std::string> label,
                         std::optional<int> value) {
    if (const Tracker* tracker = getInstance())
        tracker->record({std::move(category), std::move(action), std::move(label), value});
}

void Tracker::trackError(const std::string& gameVersion, int errorID, const std::string& message,
                         std::string_view stackTrace) {
    const std::string build = fmt::format("{}_{}", PLATFORM, gameVersion);
    trackEvent("error", build, fmt::format("EID:{}msg:{}", errorID, message));
    // A trace of 100 characters puts the first 79 into the action and the last 20 into the label;
    // one of 80 or fewer leaves the label empty.
    trackEvent("errorStackTrace", build + ' ' + slice(stackTrace, 0, ACTION_TRACE_END),
               slice(stackTrace, LABEL_TRACE_BEGIN, LABEL_TRACE_END));
}

void Tracker::trackClaim(std::string action, int amount) {
    trackEvent("claimPromo", std::move(action), std::to_string(amount), amount);
}

} // namespace sport
