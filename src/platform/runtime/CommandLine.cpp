/*
 * Declares the game's options on a CLI11 parser and runs it, turning the outcome into an exit code
 * or permission to go on. Values land in `Options` through references and callbacks that fire
 * during parsing, so the `Options` object must outlive the parse. A callback refuses a value by
 * throwing a CLI11 error, which `parseCommandLine` catches and reports.
 */
#include "platform/runtime/CommandLine.h"

#include "platform/core/Error.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>

namespace platform {
namespace {

constexpr int BAD_USAGE = 2;
constexpr int SMALLEST_SIDE = 120;
constexpr int LARGEST_SIDE = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // `from_chars` stops at the first character that is no digit, so "720p" would pass as 720 if
    // the end were not compared.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return side >= SMALLEST_SIDE && side <= LARGEST_SIDE ? std::optional(side) : std::nullopt;
}

void parseSize(std::string_view text, Options& options) {
    // Without an "x" the whole text is read as the width and the height is none. In "800x600x2"
    // the height is "600x2", which `parseSide` refuses.
    const std::size_t cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height)
        throw CLI::ValidationError(
            "--size", fmt::format("{} is not WIDTHxHEIGHT with sides of {} to {}", text, SMALLEST_SIDE, LARGEST_SIDE));
    // Stored only once both sides are good, so a bad size leaves the options as they were.
    options.width = *width;
    options.height = *height;
}

template <class Choice>
void addChoice(CLI::App& commandLine, const char* name, Choice& choice, std::map<std::string, Choice> choices,
               const char* help) {
    // The callback copies `choices`, which is gone once this function returns, but refers to
    // `choice`, which it has to set. `IsMember` checks the word before the callback runs, so `at`
    // finds it.
    commandLine
        .add_option_function<std::string>(
            name, [&choice, choices](const std::string& word) { choice = choices.at(word); }, help)
        ->type_name("ONE OF")
        ->check(CLI::IsMember(choices));
}

} // namespace

void addGameOptions(CLI::App& commandLine, Options& options) {
    using Services = Options::Services;
    using Start = Options::Start;
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { parseSize(text, options); }, "The window's size (1280x720)")
        ->type_name("WxH");
    commandLine
        .add_option_function<std::string>(
            "--data", [&options](const std::string& folder) { options.dataFolder = folder; }, "Keep the saves here")
        ->type_name("DIR");
    addChoice(commandLine, "--services", options.services, {{"local", Services::LOCAL}, {"none", Services::NONE}},
              "Achievements, sharing and videos: on this machine (local), or not at all");
    commandLine.add_option("--interface", options.interfaceName, "The network interface for Wi-Fi play")
        ->type_name("NAME");
    addChoice(commandLine, "--start", options.start, {{"one-screen", Start::ONE_SCREEN}, {"lobby", Start::LOBBY}},
              "Begin with two players on one screen, or in the Wi-Fi lobby");
}

// None means that the program should carry on.
std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(argc, argv);
        // `Success` is itself a `ParseError`, so its handler must come first, or `--help` would be
        // reported as bad usage. For it, `exit` prints the text asked for and gives 0.
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        reportProblem(fmt::format("{}: {} (see --help)", commandLine.get_name(), error.what()));
        return BAD_USAGE;
    }
}

} // namespace platform
