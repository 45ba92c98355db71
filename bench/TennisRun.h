#pragma once

#include "drive/Driver.h"
#include "drive/Game.h"

#include <memory>
#include <string_view>

namespace bench {

/// The real tennis application, run off screen by lines of `drive` script.
class TennisRun {
public:
    explicit TennisRun(platform::Runtime::Mode mode = platform::Runtime::Mode::VIRTUAL_TIME);
    TennisRun(const TennisRun&) = delete;
    TennisRun& operator=(const TennisRun&) = delete;
    ~TennisRun();

    /// Throws `platform::Error` at a line that fails.
    void run(std::string_view lines);
    void toMainMenu();
    /// From the main menu into a cup's first match, with the player's side played by the bot, until the computer has
    /// returned the serve and the ball is on its way back.
    void toRally();
    /// One update, with the bot at the player's keys.
    void playUpdate();

    [[nodiscard]] drive::Driver& driver() { return driver_; }
    [[nodiscard]] drive::Game& game() { return *game_; }

private:
    std::unique_ptr<drive::Game> game_;
    drive::Driver driver_;
};

} // namespace bench
