/*
 * Runs a game under a script and turns the outcome into an exit code. `main` reads the options
 * into the driver, creates the game and passes both to `play`, which starts the driver, runs the
 * script with its output on `std::cout`, and stops the driver. An exception from any of these
 * steps reaches the one handler in `main`, which reports it and answers `EXIT_FAILURE`.
 */
#include "drive/Script.h"
#include "drive/games/Games.h"
#include "platform/core/Error.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Settings.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

namespace {

void play(drive::Driver& driver, drive::Game& game, std::istream& lines) {
    driver.start([&game] {
        platform::Settings::load();
        return game.createApplication();
    });
    drive::Script(driver, game, std::cout).run(lines);
    driver.stop();
    // Asked for after `stop`, so that errors raised during the closing count too. The message
    // carries the first of them.
    if (const auto errors = driver.takeErrors(); !errors.empty())
        throw platform::Error("while closing: uncaught " + errors.front());
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Declared before the driver and so destroyed after it: the callback passed to `start`
        // holds a reference to the game.
        std::unique_ptr<drive::Game> game;
        drive::Driver driver;
        std::string application = "tennis";
        std::string script;
        bool realTime = false;
        bool network = false;

        CLI::App commandLine("Plays the real game off screen, by a script (see docs/drive.md)", "drive");
        commandLine.add_option("--app", application, "tennis (the default) or team")->type_name("NAME");
        commandLine.add_option("--seed", driver.seed, "Of every random source (1)")->type_name("N");
        commandLine.add_flag("--realtime", realTime, "Keep to the machine's clock, for network play");
        commandLine.add_flag("--network", network,
                             "Let the game use the machine's network; without it, the game finds none");
        platform::addGameOptions(commandLine, driver.runtimeParams.options);
        commandLine.add_option("script", script, "A file, or - for the standard input")->required();
        // A value here means that the run ends now, with that exit code.
        if (const auto exitCode = platform::parseCommandLine(commandLine, argc, argv)) return *exitCode;

        if (realTime) driver.runtimeParams.mode = platform::Runtime::Mode::REAL_TIME;
        driver.noNetwork = !network;
        // For `-` this stream stays empty, and `play` gets `std::cin` instead.
        std::istringstream file(script == "-" ? "" : platform::readFile(script));
        game = drive::createGame(application);
        play(driver, *game, script == "-" ? std::cin : file);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::reportProblem(std::string("drive: ") + error.what());
        return EXIT_FAILURE;
    }
}
