/*
 * Plays the tennis application for the benchmarks by feeding script lines to a driver and a game
 * object that live as long as the run. The constructor starts the application; the menu must be
 * reached before the rally script can tap its buttons.
 */
#include "bench/TennisRun.h"

#include "drive/Script.h"
#include "drive/games/Games.h"
#include "platform/runtime/Settings.h"

#include <iostream>
#include <sstream>

namespace bench {

TennisRun::TennisRun(platform::Runtime::Mode mode) : game_(drive::createGame("tennis")) {
    // A fixed seed, set before the start, keeps runs comparable.
    driver_.seed = 2;
    driver_.runtimeParams.mode = mode;
    driver_.start([this] {
        // Settings are loaded before the application is created.
        platform::Settings::load();
        return game_->createApplication();
    });
}

// Stops the driver while the game object still exists.
TennisRun::~TennisRun() { driver_.stop(); }

void TennisRun::run(std::string_view lines) {
    std::istringstream input{std::string(lines)};
    drive::Script(driver_, *game_, std::cerr).run(input);
}

void TennisRun::toMainMenu() { run("until screen scr_menu 2000"); }

void TennisRun::toRally() {
    run(R"(
        tap btn_ico_play
        until screen P_P_SCR 600
        tap btn_gentlemen
        frames 90
        tap ico_lock
        until window TennisBuyConfirmationWindow 120
        frames 30
        tap btn_ico_okay
        until window none 120
        tap btn_ico_play -1
        until screen T_RES_SCR 600
        tap btn_iko_shoot
        until screen scr_level 600
        bot strong
        until state gameState == 10 10000
        until state ball.x > 560 600
        bot off
    )");
}

void TennisRun::playUpdate() {
    // The bot acts before the step, so its input is there for this update.
    game_->playBot(driver_, drive::BotMode::STRONG);
    driver_.runtime().step();
}

} // namespace bench
