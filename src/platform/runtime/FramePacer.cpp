/*
 * Counts updates from an origin to tell when the next is due, and lets drawings lapse while
 * updates lag.
 */
#include "platform/runtime/FramePacer.h"

#include "platform/core/Error.h"
#include "platform/core/Time.h"

namespace platform {

void FramePacer::setRate(double rate, double now) {
    // Written this way round so that NaN is refused too.
    if (!(rate > 0)) throw ArgumentError("[Runtime] the frame rate must be above 0");
    rate_ = rate;
    restart(now);
}

void FramePacer::restart(double now) {
    origin_ = now;
    updates_ = 0;
}

bool FramePacer::isDue(double now) const { return now + TIME_TOLERANCE >= nextUpdateTime(); }

bool FramePacer::takeUpdate(double now) {
    if (!isDue(now)) return false;
    ++updates_;
    return true;
}

// Five overdue calls in a row answer false; the sixth drops the backlog and draws.
bool FramePacer::takeDrawing(double now) {
    if (isDue(now)) {
        if (++skippedDrawings_ <= MOST_SKIPPED_DRAWINGS) return false;
        restart(now);
    }
    skippedDrawings_ = 0;
    return true;
}

} // namespace platform
