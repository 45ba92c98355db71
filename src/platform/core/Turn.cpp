/*
 * Frames each round of the main loop: posted tasks and due timers at the start, the end signal and
 * the freeing of objects at the finish. Work runs through `guarded()`, so an exception goes to the
 * error listeners and does not stop what follows.
 */
#include "platform/core/Turn.h"

#include "platform/core/ClassState.h"
#include "platform/core/Error.h"
#include "platform/core/Timer.h"

#include <system_error>
#include <vector>

namespace platform {
namespace {

struct TurnState {
    std::vector<Callback<>> posted;
    Signal<> onEnd_Sig;
    Signal<const UncaughtError&> onUncaughtError_Sig;
};

// Rethrows the exception in flight to sort it by type, so it must be called from within a handler.
// `std::system_error` is caught before its base `std::exception`, which would lose the code.
UncaughtError describeCurrentException(const char* context) {
    try {
        throw;
    } catch (const Error& error) {
        return {error.name(), error.what(), context};
    } catch (const std::system_error& error) {
        return {"Error", error.what(), context, error.code().value()};
    } catch (const std::exception& error) {
        return {"Error", error.what(), context};
    } catch (const std::string& text) {
        return {"", text, context};
    } catch (const char* text) {
        return {"", text, context};
    } catch (...) {
        return {"", "unknown exception", context};
    }
}

void print(const UncaughtError& error) {
    reportProblem("Uncaught " + (error.name.empty() ? "exception" : error.name) + " in " + error.context + ": " +
                  error.message);
}

} // namespace

void Turn::post(Callback<> task) { classState<TurnState>().posted.push_back(std::move(task)); }

bool Turn::hasPostedTasks() { return !classState<TurnState>().posted.empty(); }

void Turn::begin() {
    // The list is swapped out first, so a task posted by a running task waits for the next
    // `begin()`.
    for (const auto& task : std::exchange(classState<TurnState>().posted, {})) guarded("task", task);
    Timer::fireDueTimers();
}

void Turn::end() {
    guarded("end of turn", [] { onEnd_Sig().dispatch(); });
    releaseUnreferencedObjects();
}

Signal<>& Turn::onEnd_Sig() { return classState<TurnState>().onEnd_Sig; }

Signal<const UncaughtError&>& Turn::onUncaughtError_Sig() { return classState<TurnState>().onUncaughtError_Sig; }

void Turn::reportCurrentException(const char* context) {
    const UncaughtError error = describeCurrentException(context);
    try {
        // `error.handled` doubles as the stop flag, so `markHandled()` ends the dispatch.
        onUncaughtError_Sig().dispatchUntil(error.handled, error);
    } catch (...) {
        // A throwing listener is printed directly, as dispatching its error could loop; the first
        // error is still printed below unless handled.
        print(describeCurrentException("error report"));
    }
    if (!error.handled) print(error);
}

} // namespace platform
