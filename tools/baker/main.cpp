/*
 * Turns a command line into one baking job: an atlas, a single picture, a contact sheet or a
 * bitmap font. Each subcommand binds its arguments to a shared set of options and registers a
 * callback, which CLI11 runs during parsing once the values are in. The baking therefore happens
 * inside the parse, and what it throws surfaces there, to become a message and an exit code of 1.
 */
#include "Atlas.h"
#include "ContactSheet.h"
#include "Files.h"
#include "Font.h"
#include "Sources.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <regex>

namespace {

using namespace baker;

// The output means a folder for the atlas, a PNG file for a frame or a sheet, and a stem without
// extension for a font.
struct Options {
    std::string sources;
    std::string output;
    std::string name;
    std::string match = ".*";
    std::string background = "8fa9d6";
    double scale = 1.5;
    FontRecipe font;
};

void bakeFrame(const Options& options) {
    const std::vector<Picture> pictures = loadPictures(options.sources);
    const auto picture = std::ranges::find(pictures, options.name, &Picture::name);
    if (picture == pictures.end()) throw BakeError(options.sources, "has no picture " + options.name);
    picture->render(options.scale).savePng(options.output);
}

void bakeContactSheet(const Options& options) {
    std::vector<Picture> pictures = loadPictures(options.sources);
    const std::regex wanted(options.match);
    // Keeps a picture if either its name or its file's name matches. The match covers the whole
    // string, so "car" does not find "car_red", but "car.*" does.
    std::erase_if(pictures, [&](const Picture& picture) {
        return !std::regex_match(picture.name, wanted) && !std::regex_match(picture.source.filename().string(), wanted);
    });
    const unsigned long rgb = std::stoul(options.background, nullptr, 16);
    // The cast keeps the low eight bits after the shift: 8fa9d6 gives 8f, a9 and d6, which is 143,
    // 169 and 214.
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    drawContactSheet(pictures, options.scale, {channel(16), channel(8), channel(0), 255}).savePng(options.output);
}

CLI::App& addPictureCommand(CLI::App& app, Options& options, const std::string& name, const std::string& description) {
    CLI::App& command = *app.add_subcommand(name, description);
    command.add_option("sources", options.sources, "The folder of SVG files")->required();
    command.add_option("--scale", options.scale, "Pixels per point")->check(CLI::PositiveNumber)->capture_default_str();
    return command;
}

// The callbacks hold references to the options, which must therefore outlive the parse. Positional
// arguments are filled in the order they are added, so the sources folder comes first in the
// picture commands.
void addCommands(CLI::App& app, Options& options) {
    CLI::App& atlas = addPictureCommand(app, options, "atlas", "Bake the atlas at one scale");
    atlas.add_option("folder", options.output, "Where to put it")->required();
    atlas.callback([&] { bakeAtlas(loadPictures(options.sources), options.scale, options.output); });

    CLI::App& frame = addPictureCommand(app, options, "frame", "Bake one picture");
    frame.add_option("name", options.name, "The picture")->required();
    frame.add_option("png", options.output, "The file to write")->required();
    frame.callback([&] { bakeFrame(options); });

    CLI::App& sheet = addPictureCommand(app, options, "sheet", "Bake a contact sheet");
    sheet.add_option("png", options.output, "The file to write")->required();
    sheet.add_option("--match", options.match, "A regular expression for the names of pictures or of their files");
    sheet.add_option("--background", options.background, "RRGGBB")->capture_default_str();
    sheet.callback([&] { bakeContactSheet(options); });

    CLI::App& font = *app.add_subcommand("font", "Bake a bitmap font");
    font.add_option("source", options.font.source, "An outline font")->required();
    font.add_option("stem", options.output, "The files to write, without .json and .png")->required();
    font.add_option("--face", options.font.face, "The name that the game asks for")->required();
    font.add_option("--size", options.font.size, "Pixels per em")->check(CLI::Range(8, 128))->capture_default_str();
    font.add_flag("--bold", options.font.bold, "Register it as the bold weight");
    font.callback([&] { bakeFont(options.font, options.output); });
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes the game's pictures and fonts from their sources.");
    app.require_subcommand(1);
    addCommands(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too, and is printed with an exit code of 0. This handler
        // has to precede the next one, because a ParseError is also a std::exception.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "baker: error: {}\n", error.what());
        return 1;
    }
    return 0;
}
