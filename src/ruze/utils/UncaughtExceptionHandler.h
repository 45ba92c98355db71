#pragma once

#include "platform/core/Turn.h"

#include <functional>
#include <string>

namespace ruze {

/// Hands each error that no code caught to one report callback.
class UncaughtExceptionHandler {
public:
    using Source = platform::Signal<const platform::UncaughtError&>;
    /// Answers false to keep the error from the runtime's own handling, which writes it to stderr.
    using Report = std::function<bool(int errorID, const std::string& message, const std::string& name,
                                      const std::string& stackTrace)>;

    UncaughtExceptionHandler() = delete;

    /// Listens to `source`, which may be null, and no longer to the one given before.
    static void init(Source* source);
    /// Replaces any earlier callback.
    static void registerReportCallback(Report callback);
    /// What is reported to while no callback is registered.
    static bool defaultReport(int errorID, const std::string& message, const std::string& name,
                              const std::string& stackTrace);
};

} // namespace ruze
