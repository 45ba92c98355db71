/*
 * Reads a script line by line and plays it through the driver, checking what the application does.
 * Each top-level command is read together with its whole block and performed before the next is
 * read, so a mistake further down appears only after the lines above it have run. The
 * application's health is checked before every update and after every line, and a failure is
 * reported with the number and text of its line. Conditions are parsed into functions that look at
 * the application afresh at each call. A bot that is switched on plays from the driver's signal,
 * during whichever command is advancing time.
 */
#include "drive/Script.h"

#include <ranges>

#include "drive/Words.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

namespace drive {
namespace {

using namespace platform;

/// Hours of play, so that only a script which is stuck meets them.
constexpr int DEFAULT_FRAME_LIMIT = 1'000'000;
constexpr int DEFAULT_ROUND_LIMIT = 100'000;

/// An error that names its line already.
class LineError final : public Error {
public:
    // Strips the indentation from the quoted line. The text must hold something other than blanks,
    // or substr throws.
    LineError(int number, const std::string& text, std::string_view problem)
        : Error(fmt::format("line {}: {}: {}", number, text.substr(text.find_first_not_of(" \t")), problem)) {}
};

// Null makes an absent screen or window comparable in a script, as in "state screen == null".
Value textOrNull(const std::string& text) { return text.empty() ? Value() : Value(text); }

Value listOf(const std::vector<std::string>& texts) {
    Value list = Value::list();
    for (const std::string& text : texts) list.push(text);
    return list;
}

/// Follows a path such as "players.0.x"; null where it leads nowhere.
Value lookUp(Value value, const std::string& path) {
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) {
        // A step that is no number becomes -1 and is looked up as a key. In "players.0.x",
        // "players" is a key, "0" picks the first item because the value is now a list, and "x" is
        // a key again.
        const double index = parseNumber(step).value_or(-1);
        const bool isItem = value.isList() && index >= 0 && index < static_cast<double>(value.size());
        value = isItem ? value.at(static_cast<std::size_t>(index)) : value[step];
    }
    return value;
}

} // namespace

Script::Script(Driver& driver, Game& game, std::ostream& output)
    : driver_(driver), game_(game), output_(output), monkey_(driver, driver.seed) {
    // The signal belongs to the driver and not to its runtime, so both connections survive a
    // restart. The monkey takes the driver's seed when the script is constructed, so a seed set
    // later does not reach it.
    driver.onBeforeFrame_Sig.add(this, &Script::checkApplication);
    driver.onBeforeFrame_Sig.add(this, &Script::letBotPlay);
}

void Script::run(std::istream& input) {
    linesRead_ = 0;
    while (const auto line = read(input)) execute(*line);
}

std::optional<Script::Line> Script::read(std::istream& input) {
    for (std::string text; std::getline(input, text);) {
        // Lines without words are counted too, which keeps the numbers equal to those in an
        // editor.
        Line line{.number = ++linesRead_, .text = text};
        Words words(text);
        if (words.empty()) continue;
        // Reading a body calls read again for each line in it, so a nested block takes its own
        // "end" before the outer one looks for its own.
        if (words.take("repeat") || words.take("while") || words.take("if")) readBody(line, input);
        return line;
    }
    return std::nullopt;
}

void Script::readBody(Line& opening, std::istream& input) {
    std::vector<Line>* body = &opening.body;
    while (auto line = read(input)) {
        Words words(line->text);
        if (words.take("end")) return;
        // Only a bare "else" directly inside an "if" switches to the second body. Anywhere else,
        // or with more words after it, it is stored as a command and rejected if it is ever
        // performed.
        if (body == &opening.body && Words(opening.text).take("if") && words.take("else") && words.empty())
            body = &opening.elseBody;
        else
            body->push_back(std::move(*line));
    }
    throw LineError(opening.number, opening.text, "its \"end\" is missing");
}

void Script::execute(const std::vector<Line>& lines) {
    for (const Line& line : lines) execute(line);
}

void Script::execute(const Line& line) {
    try {
        perform(line);
        // Catches what the command's last update caused. The check before each update would notice
        // it only on a later line, and blame that one.
        checkApplication();
    } catch (const LineError&) {
        throw;
    } catch (const std::exception& error) {
        throw LineError(line.number, line.text, error.what());
    }
}

void Script::perform(const Line& line) {
    // Holds the commands that need only their own words. The three block commands are handled
    // apart, because they also need the bodies of the line.
    static constexpr std::pair<std::string_view, void (Script::*)(Words&)> COMMANDS[] = {
        {"frames", &Script::runFrames},   {"tap", &Script::runTap},         {"taptext", &Script::runTapText},
        {"press", &Script::runPress},     {"move", &Script::runMove},       {"release", &Script::runRelease},
        {"key", &Script::runKey},         {"type", &Script::runType},       {"until", &Script::runUntil},
        {"expect", &Script::runExpect},   {"bot", &Script::runBot},         {"monkey", &Script::runMonkey},
        {"shot", &Script::runShot},       {"state", &Script::runState},     {"minimize", &Script::runMinimize},
        {"restore", &Script::runRestore}, {"restart", &Script::runRestart}, {"forget", &Script::runForget},
    };
    Words words(line.text);
    const std::string command = words.word();
    if (command == "repeat") {
        for (int rounds = words.count(); rounds > 0; --rounds) execute(line.body);
    } else if (command == "while") {
        runWhile(words, line);
    } else if (command == "if") {
        // The condition is evaluated once, before either body runs. Without an "else" the second
        // body is empty and nothing happens.
        execute(readCondition(words)() ? line.body : line.elseBody);
    } else {
        const auto* found = std::ranges::find(COMMANDS, command, [](const auto& entry) { return entry.first; });
        if (found == std::end(COMMANDS)) throw Error("there is no such command");
        (this->*found->second)(words);
    }
    words.end();
}

void Script::checkApplication() {
    // Taking the errors empties the driver's list, so only the first is reported and the others
    // are dropped.
    if (const auto errors = driver_.takeErrors(); !errors.empty()) throw Error("uncaught " + errors.front());
    // An exit with code 0 passes, which lets a script go on to "expect exited".
    if (driver_.runtime().exitCode() != 0) throw Error("the application has failed");
}

void Script::letBotPlay() {
    // A bot that taps runs updates of its own, and each sends the signal again. The flag turns
    // those nested calls away, so the bot is not entered twice.
    if (botMode_ == BotMode::OFF || std::exchange(botIsActing_, true)) return;
    game_.playBot(driver_, botMode_);
    botIsActing_ = false;
}

void Script::runFrames(Words& words) { driver_.frames(words.count()); }

Point Script::readPlace(Words& words) const {
    // A place is either two numbers, x and y, or a texture with an optional ordinal: "tap 100 200"
    // is a point, and "tap ball 2" the second ball from the bottom.
    if (!words.startsWithNumber()) {
        const std::string texture = words.word();
        return driver_.locate(texture, words.startsWithNumber() ? words.integer() : 1);
    }
    const double x = words.number();
    return {x, words.number()};
}

void Script::runTap(Words& words) { driver_.tap(readPlace(words)); }

void Script::runTapText(Words& words) {
    const std::string text = words.word();
    driver_.tapText(text, words.integerOr(1));
}

void Script::runPress(Words& words) {
    const Point place = readPlace(words);
    // The word "finger" separates the finger's number from the ordinal before it: "press ball 2
    // finger 1" puts finger 1 on the second ball. Without it, finger 0 is used.
    driver_.press(place, words.take("finger") ? words.count() : 0);
}

void Script::runMove(Words& words) {
    const Point place = readPlace(words);
    driver_.moveTo(place, words.take("finger") ? words.count() : 0);
}

void Script::runRelease(Words& words) { driver_.release(words.take("finger") ? words.count() : 0); }

void Script::runKey(Words& words) {
    const std::string name = words.word();
    if (words.take("down")) return driver_.keyDown(name);
    if (words.take("up")) return driver_.keyUp(name);
    if (words.take("press")) return driver_.key(name);
    throw Error("a key goes down, up, or is a press");
}

void Script::runType(Words& words) { driver_.type(words.rest()); }

void Script::runUntil(Words& words) {
    const Condition condition = readCondition(words);
    const int limit = words.integerOr(DEFAULT_FRAME_LIMIT);
    words.end();
    // A condition that holds already passes without an update. The message has the brief state,
    // without the lists of textures and texts that "expect" prints.
    if (!driver_.until(condition, limit))
        throw Error(fmt::format("not so after {} updates: {}", limit, toJson(briefState())));
}

void Script::runExpect(Words& words) {
    if (!readCondition(words)()) throw Error("not so: " + toJson(state()));
}

void Script::runWhile(Words& words, const Line& line) {
    const Condition condition = readCondition(words);
    const int limit = words.integerOr(DEFAULT_ROUND_LIMIT);
    for (int rounds = 0; condition(); ++rounds) {
        // The condition is tested first, so a limit of 3 allows three rounds and fails only if it
        // still holds after them.
        if (rounds >= limit) throw Error(fmt::format("still so after {} rounds: {}", limit, toJson(briefState())));
        execute(line.body);
    }
}

void Script::runBot(Words& words) {
    if (words.take("strong"))
        botMode_ = BotMode::STRONG;
    else if (words.take("idle"))
        botMode_ = BotMode::IDLE;
    else if (!words.take("off"))
        throw Error("a bot is strong, idle or off");
    else if (std::exchange(botMode_, BotMode::OFF) != BotMode::OFF)
        game_.playBot(driver_, BotMode::OFF);
}

// The same monkey serves the whole script, so a second command continues its random sequence and
// does not repeat the first.
void Script::runMonkey(Words& words) { monkey_.play(words.count()); }

void Script::runShot(Words& words) { driver_.shot(words.word()); }

// The endl flushes, so the state can be read while the script is still running.
void Script::runState(Words&) { output_ << toJson(state()) << std::endl; }

void Script::runMinimize(Words&) { driver_.minimize(); }

void Script::runRestore(Words&) { driver_.restore(); }

// The bot's mode and the monkey's sequence carry over, while the driver starts new logs of sounds
// and links.
void Script::runRestart(Words&) { driver_.restart(); }

void Script::runForget(Words& words) {
    if (!words.take("sounds")) throw Error("only sounds can be forgotten");
    driver_.forgetSounds();
}

// Consumes the words now and returns a function for later calls, which is why names are captured
// by value. "not" reads another condition after itself and inverts it.
Script::Condition Script::readCondition(Words& words) const {
    const std::string kind = words.word();
    if (kind == "not") return std::not_fn(readCondition(words));
    if (kind == "state") return readComparison(words);
    if (kind == "exited") return [this] { return !driver_.running(); };

    const std::string name = words.word();
    if (kind == "screen") return [this, name] { return game_.screenId() == name; };
    // The game reports an empty class when no window is open, and a script writes that as "none".
    if (kind == "window") return [this, name] { return game_.windowClass() == (name == "none" ? "" : name); };
    if (kind == "texture") return [this, name] { return driver_.showsTexture(name); };
    if (kind == "text") return [this, name] { return driver_.showsText(name); };
    if (kind == "line") return [this, name] { return showsLine(name); };
    if (kind == "sound") return [this, name] { return std::ranges::count(driver_.playedSounds(), name) > 0; };
    if (kind == "link") return [this, name] { return std::ranges::count(driver_.openedUrls(), name) > 0; };
    throw Error(fmt::format("\"{}\" is not a condition", kind));
}

// Finds a whole line within a text of several. For "Goal" and "2:1" joined by a line break, the
// first round compares characters 0 to 3 and the second starts at 5, where no further break is
// found and substr clips to the end.
bool Script::showsLine(std::string_view line) const {
    for (const std::string_view text : driver_.visibleTexts()) {
        if (text.empty()) continue;
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find('\n', start);
            if (text.substr(start, end - start) == line) return true;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    return false;
}

Script::Condition Script::readComparison(Words& words) const {
    const std::string path = words.word();
    // Only paths that begin with "text", such as "texts.0" or "textures.0", need the lists of what
    // is visible. The others use the brief state, which spares a look through the display at every
    // test.
    const auto actual = [this, path] { return lookUp(path.starts_with("text") ? state() : briefState(), path); };
    const std::string relation = words.word();
    if (relation == "==") {
        return [actual, wanted = words.word()] {
            const Value value = actual();
            // Compares spellings, not values: a text as it is, and anything else as its JSON. A
            // missing value therefore equals the word null.
            return (value.isText() ? value.asText() : toJson(value)) == wanted;
        };
    }
    // What is not a number becomes NaN, for which both < and > are false. So "state ball.x < 5"
    // fails when there is no ball, and the same with "not" in front holds.
    if (relation == "<") return [actual, bound = words.number()] { return actual().numberOr(NAN) < bound; };
    if (relation == ">") return [actual, bound = words.number()] { return actual().numberOr(NAN) > bound; };
    throw Error("a comparison is ==, < or >");
}

Value Script::briefState() const {
    // Every key exists from the start, so the printed state has the same shape outside a match.
    // During one, describeMatch replaces the last three entries in this same map.
    Value state = Value::map({{"frame", driver_.runtime().frameCount()},
                              {"screen", textOrNull(game_.screenId())},
                              {"window", textOrNull(game_.windowClass())},
                              {"gameState", nullptr},
                              {"ball", nullptr},
                              {"players", Value::list()}});
    game_.describeMatch(state);
    return state;
}

Value Script::state() const {
    Value state = briefState();
    state.set("textures", listOf(driver_.visibleTextures()));
    state.set("texts", listOf(driver_.visibleTexts()));
    return state;
}

} // namespace drive
