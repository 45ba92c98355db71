// Turns the recipes of assets/sounds into sound files, and lists the length and level of each.

#include "Orchestra.h"
#include "SoundFiles.h"
#include "Voices.h"

#include <fmt/format.h>

#include <fstream>

namespace sounds {
namespace {

/// Effects are played at up to twice their volume; music only ever at less than its own.
constexpr double EFFECT_CEILING_DB = -6.5;
constexpr double EFFECT_LOUDNESS_DB = -18;
constexpr double MUSIC_CEILING_DB = -2;
constexpr double MUSIC_LOUDNESS_DB = -12;
constexpr int DEEPEST_PART = 8;

// At a tempo of 120 a step lasts 0.25 seconds.
double secondsPerStep(const Line& line) { return 30 / line.number("tempo", 120); }

// Keeps a reference to the cookbook, which must outlive it, and uses one orchestra for all
// recipes.
class Studio {
public:
    Studio(const Cookbook& cookbook, const std::filesystem::path& soundFont)
        : cookbook_(cookbook), orchestra_(soundFont) {}

    // Mastering comes last because folding, mixing down and trimming all change the loudness it
    // sets. The check for silence protects its division by the loudness.
    Track record(const Recipe& recipe) {
        const Line& heading = recipe.heading;
        Track track = mixLayers(recipe, 0);
        if (!(track.peak() > 0)) throw heading.error("the sound is silent");
        track.removeRumble();
        if (heading.kind == "music") {
            // 64 steps at a tempo of 120 make a loop of 16 seconds; what rings on after that is
            // added to the start.
            track.foldIntoLoop(heading.numbers("steps").front() * secondsPerStep(heading));
            track.master(fromDecibels(MUSIC_LOUDNESS_DB), fromDecibels(MUSIC_CEILING_DB));
            return track;
        }
        if (heading.kind == "effect") track.mixDownToMono();
        track.trim(heading.number("len", 1));
        // The recipe's level shifts the loudness only, not the ceiling. The ceiling is about 0.47
        // of full scale, so doubling the volume in play still stays below 1.
        track.master(fromDecibels(EFFECT_LOUDNESS_DB + heading.number("level", 0)), fromDecibels(EFFECT_CEILING_DB));
        return track;
    }

private:
    Track mixLayers(const Recipe& recipe, int depth) {
        // Ends the recursion through renderLayer when parts use each other in a circle. Nesting
        // deeper than the limit gives the same error, circle or not.
        if (depth > DEEPEST_PART) throw recipe.heading.error("a part contains itself");
        Track mix;
        // Takes a copy, since options are added to the layer while the cookbook stays const.
        for (Line layer : recipe.layers) {
            // A heading's options, such as the tempo, hold for its layers.
            layer.options.insert(recipe.heading.options.begin(), recipe.heading.options.end());
            Track track = renderLayer(layer, depth);
            track.resample(layer.number("speed", 1));
            // The layer is rendered once and mixed in at each time. Since the speed has been
            // applied already, it changes neither these times nor the gain.
            for (const double at : layer.numbers("at", {0})) mix.mix(track, at, layer.number("gain", 1));
        }
        return mix;
    }

    Track renderLayer(const Line& layer, int depth) {
        if (layer.kind == "tone") return renderTone(layer);
        if (layer.kind == "noise") return renderNoise(layer);
        if (layer.kind == "modes") return renderModes(layer);
        if (layer.kind == "play") return orchestra_.play(layer, readScore(layer, cookbook_), secondsPerStep(layer));
        if (layer.kind != "use" || layer.words.empty()) throw layer.error("there is no layer " + layer.kind);
        // Gives back the part's whole mix, to which mixLayers then applies the speed, times and
        // gain of the line that used it.
        return mixLayers(lookUp(cookbook_, layer.words.front(), layer), depth + 1);
    }

    const Cookbook& cookbook_;
    Orchestra orchestra_;
};

void bake(const std::filesystem::path& recipes, const std::filesystem::path& soundFont,
          const std::filesystem::path& wavFolder, const std::filesystem::path& mp3Folder) {
    const Cookbook cookbook = readCookbook(recipes);
    Studio studio(cookbook, soundFont);
    std::string levels = fmt::format("{:28} {:>7} {:>8} {:>8}\n", "sound", "seconds", "peak dB", "loud dB");
    for (const auto& [name, recipe] : cookbook) {
        // Parts and phrases are ingredients for other recipes and get no file of their own.
        if (recipe.heading.kind == "part" || recipe.heading.kind == "phrase") continue;
        const Track track = studio.record(recipe);
        // The WAV writer takes only the left channel, which suffices because record has made both
        // channels of an effect equal.
        if (recipe.heading.kind == "effect")
            writeMonoWav(track, wavFolder / (name + ".wav"));
        else
            writeMp3(track, mp3Folder / (name + ".mp3"));
        levels += fmt::format("{:28} {:7.2f} {:8.1f} {:8.1f}\n", name, track.seconds(), toDecibels(track.peak()),
                              toDecibels(track.loudness()));
    }
    // Written after the loop, so a recipe that throws leaves the list unwritten, though files of
    // earlier sounds are already there.
    std::ofstream(wavFolder / "levels.txt") << levels;
}

} // namespace
} // namespace sounds

int main(int argc, char** argv) {
    // The program's name and four arguments. Wrong usage returns 2, a failed bake 1, so a build
    // script can tell them apart.
    if (argc != 5) {
        fmt::print(stderr, "usage: sound-baker RECIPE_FOLDER SOUND_FONT WAV_FOLDER MP3_FOLDER\n");
        return 2;
    }
    try {
        sounds::bake(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sound-baker: {}\n", error.what());
        return 1;
    }
}
