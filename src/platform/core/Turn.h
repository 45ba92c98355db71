#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace platform {

/// An exception that escaped a frame, an input event or a timer.
struct UncaughtError {
    std::string name;
    std::string message;
    /// What the loop was doing, such as "frame".
    std::string context;
};

/// One round of the main loop: `begin()`, input and the frame, `end()`.
class Turn {
public:
    /// Runs `task` at the start of a later turn, never inside this call. Tasks run in the order of posting.
    static void post(Callback<> task);
    [[nodiscard]] static bool hasPostedTasks();

    /// Runs the tasks posted so far, then the timers that are due.
    static void begin();
    /// Dispatches `onEnd_Sig`, then frees the objects that nothing holds any more.
    static void end();
    [[nodiscard]] static Signal<>& onEnd_Sig();

    /// Runs `work`; an exception that escapes it is written to stderr and dispatched on `onUncaughtError_Sig`.
    template <class Work>
    static void guarded(const char* context, Work&& work) {
        try {
            work();
        } catch (...) {
            reportCurrentException(context);
        }
    }
    [[nodiscard]] static Signal<const UncaughtError&>& onUncaughtError_Sig();

private:
    static void reportCurrentException(const char* context);
};

} // namespace platform
