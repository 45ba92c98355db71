/*
 * Turns the words of a line into timed notes. `ScoreReader` walks through the words with a running
 * position in steps: a chord adds its notes there and moves on by its length, `|` checks that a
 * bar is complete, and `$name` reads the words of another recipe in place. Phrases are read by the
 * same `read`, so they advance the same position and may refer to further phrases, with their
 * shifts added up.
 */
#include "Score.h"

#include <cmath>
#include <regex>

namespace sounds {
namespace {

constexpr double STEPS_PER_BAR = 8;
// Bounds the nesting, so that a phrase which refers to itself ends in an error instead of endless
// recursion.
constexpr int DEEPEST_PHRASE = 8;

const std::map<std::string, int> DRUM_KEYS{
    {"kick", 36},  {"rim", 37},        {"snare", 38}, {"clap", 39},  {"hat", 42},   {"lowtom", 45}, {"open", 46},
    {"hitom", 50}, {"tambourine", 54}, {"crash", 49}, {"bongo", 60}, {"conga", 63}, {"shaker", 70}, {"block", 76}};

int keyOf(const std::string& name, const Line& line) {
    if (const auto drum = DRUM_KEYS.find(name); drum != DRUM_KEYS.end()) return drum->second;
    static const std::regex PITCH("([A-G])([#b]?)([0-8])");
    std::smatch match;
    if (!std::regex_match(name, match, PITCH)) throw line.error("'" + name + "' is not a note");
    // The place of the letter in this string is its distance from C in semitones, the blanks
    // standing for the black keys: D is at 2, F at 5, B at 11.
    const auto semitone = static_cast<int>(std::string_view("C D EF G A B").find(match.str(1)));
    // `A4` gives 12 * 5 + 9 = 69, and `Bb3` gives 12 * 4 + 11 - 1 = 58.
    return 12 * (std::stoi(match[3]) + 1) + semitone + (match[2] == "#") - (match[2] == "b");
}

class ScoreReader {
public:
    explicit ScoreReader(const Cookbook& cookbook) : cookbook_(cookbook) {}

    void read(const Line& line, std::size_t firstWord, int shift, int depth) {
        if (depth > DEEPEST_PHRASE) throw line.error("a phrase contains itself");
        for (std::size_t i = firstWord; i < line.words.size(); ++i) {
            const std::string& word = line.words[i];
            if (word == "|") {
                // The remainder is taken to the nearest bar and may be slightly negative, hence
                // `abs`. The tolerance absorbs the rounding of lengths such as 0.333333333.
                if (std::abs(std::remainder(position_, STEPS_PER_BAR)) > 1e-6) throw line.error("a bar is not full");
            } else if (word.starts_with('$')) {
                readPhrase(word, line, shift, depth);
            } else {
                readChord(word, line, shift);
            }
        }
    }

    std::vector<Note> notes;

private:
    /// `$name`, `$name^semitones`, `$name*times`.
    void readPhrase(const std::string& word, const Line& line, int shift, int depth) {
        static const std::regex REFERENCE(R"(\$(\w+)(?:\^(-?\d+))?(?:\*(\d+))?)");
        std::smatch match;
        if (!std::regex_match(word, match, REFERENCE)) throw line.error("'" + word + "' is not a phrase");
        const Line& phrase = lookUp(cookbook_, match[1], line).heading;
        const int ownShift = match[2].matched ? std::stoi(match[2]) : 0;
        // `$riff^-12*2` reads the phrase twice, an octave lower. Reading starts at word 1, as word
        // 0 of a heading is its name.
        for (int left = match[3].matched ? std::stoi(match[3]) : 1; left > 0; --left)
            read(phrase, 1, shift + ownShift, depth + 1);
    }

    /// `C4`, `C4+E4`, `r` for a rest; then `:steps`; then `!` for loud or `?` for soft.
    void readChord(std::string word, const Line& line, int shift) {
        int velocity = 92;
        // The accent comes last in the word, so it has to go before the length can be parsed:
        // `C4:2!` becomes `C4:2` at velocity 118.
        if (word.ends_with('!') || word.ends_with('?')) {
            velocity = word.back() == '!' ? 118 : 64;
            word.pop_back();
        }
        const auto parts = split(word, ':');
        if (parts.empty()) throw line.error("an accent needs a note");
        const double length = parts.size() > 1 ? line.toNumber(parts[1]) : 1;
        if (parts[0] != "r")
            for (const auto& name : split(parts[0], '+'))
                notes.push_back({position_, length, keyOf(name, line) + shift, velocity});
        position_ += length;
    }

    const Cookbook& cookbook_;
    double position_ = 0;
};

} // namespace

std::vector<Note> readScore(const Line& line, const Cookbook& cookbook) {
    ScoreReader reader(cookbook);
    reader.read(line, 0, static_cast<int>(line.number("shift", 0)), 0);
    if (reader.notes.empty()) throw line.error("there are no notes to play");
    return reader.notes;
}

} // namespace sounds
