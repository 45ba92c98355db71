/*
 * Reads recipe files into a map from names to recipes, and gives typed access to the options of a
 * line. `readCookbook` passes each matching file to `readFile`, which parses it line by line and
 * attaches every layer to the heading last seen. Each `Line` remembers its file and line number,
 * so that errors found much later, while a score is read or played, still point to their source.
 */
#include "Recipe.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace sounds {
namespace {

const std::set<std::string> HEADINGS{"effect", "jingle", "music", "part", "phrase"};

// `play program=5 C4 E4:2` gives the kind `play`, the option `program` with the text `5`, and the
// words `C4` and `E4:2`. Only the first `=` of a word splits it.
Line parseLine(const std::string& text, std::string place) {
    Line line{.place = std::move(place)};
    std::istringstream stream(text);
    stream >> line.kind;
    for (std::string word; stream >> word;) {
        const auto equals = word.find('=');
        if (equals == std::string::npos)
            line.words.push_back(word);
        else
            line.options[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return line;
}

void readFile(const std::filesystem::path& path, Cookbook& cookbook) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    // Null until the first heading of this file, so layers cannot join a recipe of the previous
    // file. The pointer stays valid as the cookbook grows, since a `std::map` does not move its
    // entries.
    Recipe* recipe = nullptr;
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        // The number goes up before blank lines and comments are skipped, so it matches what an
        // editor shows.
        const Line line = parseLine(text, path.string() + ":" + std::to_string(++number));
        if (line.kind.empty() || line.kind.starts_with('#')) continue;
        if (HEADINGS.contains(line.kind)) {
            if (line.words.empty()) throw line.error("a heading needs a name");
            // Names are shared by all kinds of heading and all files: an effect and a phrase
            // cannot have the same one.
            const auto [entry, added] = cookbook.emplace(line.words.front(), Recipe{line});
            if (!added) throw line.error(entry->first + " is already defined at " + entry->second.heading.place);
            recipe = &entry->second;
        } else if (!recipe) {
            throw line.error("a layer needs a heading above it");
        } else if (line.kind == "|") {
            // Continues the words of the last layer, or of the heading if no layer has come yet.
            // The `|` itself is kept as a word, because the score reader checks the bar there.
            auto& words = (recipe->layers.empty() ? recipe->heading : recipe->layers.back()).words;
            words.push_back(line.kind);
            words.insert(words.end(), line.words.begin(), line.words.end());
        } else {
            recipe->layers.push_back(line);
        }
    }
}

} // namespace

std::string Line::text(const std::string& key, const std::string& fallback) const {
    const auto option = options.find(key);
    return option == options.end() ? fallback : option->second;
}

// The fallback list has one value, so `numbers` cannot throw for a missing option and `front` has
// something to return.
double Line::number(const std::string& key, double fallback) const { return numbers(key, {fallback}).front(); }

std::vector<double> Line::numbers(const std::string& key, const std::vector<double>& fallback) const {
    std::vector<double> values;
    // Missing and empty options both split into no pieces, and so both take the fallback.
    for (const auto& word : split(text(key, ""), ',')) values.push_back(toNumber(word));
    if (values.empty() && fallback.empty()) throw error(kind + " needs " + key + "=");
    return values.empty() ? fallback : values;
}

double Line::toNumber(const std::string& word) const {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The whole word must be used up: `3x` parses as 3 but stops before the `x`, and is refused.
    if (result.ec != std::errc{} || result.ptr != end) throw error("'" + word + "' is not a number");
    return value;
}

std::runtime_error Line::error(const std::string& message) const { return std::runtime_error(place + ": " + message); }

Cookbook readCookbook(const std::filesystem::path& folder) {
    // The set sorts the paths, as a directory iterator gives them in no particular order. Of two
    // equal names, the same one is then reported on every machine.
    const std::set<std::filesystem::path> paths(std::filesystem::directory_iterator(folder), {});
    Cookbook cookbook;
    for (const auto& path : paths)
        if (path.extension() == ".sounds") readFile(path, cookbook);
    return cookbook;
}

const Recipe& lookUp(const Cookbook& cookbook, const std::string& name, const Line& user) {
    const auto recipe = cookbook.find(name);
    if (recipe == cookbook.end()) throw user.error("nothing is named " + name);
    return recipe->second;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // An empty text gives no pieces, and a separator at the end adds none: `a,` gives `a`, while
    // `a,,b` gives `a`, an empty piece and `b`.
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

} // namespace sounds
