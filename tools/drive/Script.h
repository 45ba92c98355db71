#pragma once

#include "drive/Driver.h"
#include "drive/Game.h"
#include "drive/Monkey.h"

#include <iosfwd>

namespace drive {

class Words;

/// Runs the lines of docs/drive.md on a started driver.
class Script final : public platform::Object {
public:
    /// `state` lines print to `output`.
    Script(Driver& driver, Game& game, std::ostream& output);

    /// Runs each line as soon as it has been read. Throws `platform::Error`, with the line's number and text, at the
    /// first line that fails or during which the application has an uncaught error.
    void run(std::istream& input);

private:
    struct Line {
        int number = 0;
        std::string text;
        /// Of `repeat`, `while` and `if`.
        std::vector<Line> body;
        std::vector<Line> elseBody;
    };
    using Condition = std::function<bool()>;

    [[nodiscard]] std::optional<Line> read(std::istream& input);
    void readBody(Line& opening, std::istream& input);
    void execute(const std::vector<Line>& lines);
    void execute(const Line& line);
    void perform(const Line& line);
    void checkApplication();
    void letBotPlay();

    void runFrames(Words& words);
    void runTap(Words& words);
    void runTapText(Words& words);
    void runPress(Words& words);
    void runMove(Words& words);
    void runRelease(Words& words);
    void runKey(Words& words);
    void runType(Words& words);
    void runUntil(Words& words);
    void runExpect(Words& words);
    void runBot(Words& words);
    void runMonkey(Words& words);
    void runShot(Words& words);
    void runState(Words& words);
    void runMinimize(Words& words);
    void runRestore(Words& words);
    void runRestart(Words& words);
    void runForget(Words& words);
    void runWhile(Words& words, const Line& line);

    [[nodiscard]] platform::Point readPlace(Words& words) const;
    [[nodiscard]] Condition readCondition(Words& words) const;
    /// True when a line of a visible text reads so.
    [[nodiscard]] bool showsLine(std::string_view line) const;
    [[nodiscard]] Condition readComparison(Words& words) const;
    [[nodiscard]] platform::Value state() const;
    /// Without the pictures and texts, which are costly to list.
    [[nodiscard]] platform::Value briefState() const;

    Driver& driver_;
    Game& game_;
    std::ostream& output_;
    Monkey monkey_;
    BotMode botMode_ = BotMode::OFF;
    bool botIsActing_ = false;
    int linesRead_ = 0;
};

} // namespace drive
