/*
 * Counts a delay down and calls back once, marking itself as called beforehand so that a callback
 * that throws is not repeated.
 */
#include "platform/core/Animation.h"

#include "platform/core/Time.h"

namespace platform {

void DelayedCall::advanceTime(double seconds) {
    remaining_ -= seconds;
    if (called_ || remaining_ > TIME_TOLERANCE) return;
    called_ = true;
    callback_();
}

} // namespace platform
