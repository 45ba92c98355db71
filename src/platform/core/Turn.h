#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace platform {

/// An exception that escaped a frame, an input event or a timer.
struct UncaughtError {
    /// Empty when what was thrown is no error object.
    std::string name;
    std::string message;
    /// What the loop was doing, such as "frame".
    std::string context;
    /// The code of a system error, else 0.
    int id = 0;
    mutable bool handled = false;

    /// Keeps the error from the remaining listeners and from stderr.
    void markHandled() const { handled = true; }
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

    /// Runs `work`; an exception that escapes it is dispatched on `onUncaughtError_Sig` and written to stderr.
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
