#include "ruze/utils/UncaughtExceptionHandler.h"

#include "platform/core/ClassState.h"

namespace ruze {
namespace {

struct HandlerState {
    /// Owns the subscription, so that letting go of a source never has to reach it.
    platform::Ref<platform::Object> listener;
    UncaughtExceptionHandler::Report callback;
};

HandlerState& state() { return platform::classState<HandlerState>(); }

void report(const platform::UncaughtError& error) {
    const auto callback = state().callback ? state().callback : &UncaughtExceptionHandler::defaultReport;
    // An exception carries no call stack; what the loop was doing is the nearest thing to one.
    const bool leftToRuntime = error.name.empty()
                                   ? callback(0, error.message, "undefined", "not available")
                                   : callback(error.id, error.message, error.name, "at " + error.context);
    if (!leftToRuntime) error.markHandled();
}

} // namespace

void UncaughtExceptionHandler::init(Source* source) {
    platform::disposeAndReset(state().listener);
    if (!source) return;
    state().listener = platform::make<platform::Object>();
    source->add(state().listener.get(), &report);
}

void UncaughtExceptionHandler::registerReportCallback(Report callback) { state().callback = std::move(callback); }

bool UncaughtExceptionHandler::defaultReport(int, const std::string&, const std::string&, const std::string&) {
    return true;
}

} // namespace ruze
