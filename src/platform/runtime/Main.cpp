/*
 * Carries a game from its command line to its exit code: options first, then settings, then the
 * runtime, stepped until it stops. Exceptions thrown along the way, also while running, end as one
 * reported line and a failure code.
 */
#include "platform/runtime/Main.h"

#include "platform/core/Error.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Settings.h"

#include <CLI/CLI.hpp>

namespace platform {

int runApplication(int argc, const char* const* argv, const ApplicationInfo& application) {
    try {
        Options options;
        CLI::App commandLine(application.title, application.name);
        addGameOptions(commandLine, options);
        commandLine.set_version_flag("--version", application.title + ' ' + application.version);
        if (const auto exitCode = parseCommandLine(commandLine, argc, argv)) return *exitCode;
        // Looked up only after parsing, so `--help` works for a user with no home and `--data`
        // avoids the lookup.
        if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder(application.name);

        Settings::load();
        Runtime runtime({.title = application.title, .options = options, .mode = Runtime::Mode::WINDOW});
        runtime.launch(application.create);
        while (runtime.running()) runtime.step();
        return runtime.exitCode();
    } catch (const std::exception& error) {
        reportProblem(application.name + ": " + error.what());
        return EXIT_FAILURE;
    }
}

} // namespace platform
