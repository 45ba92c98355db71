#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace sounds {

/// One line of a recipe: a kind, `key=value` options, and the remaining words.
struct Line {
    std::string place;
    std::string kind;
    std::map<std::string, std::string> options;
    std::vector<std::string> words;

    [[nodiscard]] std::string text(const std::string& key, const std::string& fallback) const;
    [[nodiscard]] double number(const std::string& key, double fallback) const;
    /// An option written `a,b,c`.
    [[nodiscard]] std::vector<double> numbers(const std::string& key, const std::vector<double>& fallback = {}) const;
    [[nodiscard]] double toNumber(const std::string& word) const;
    /// An error that names the file and the line.
    [[nodiscard]] std::runtime_error error(const std::string& message) const;
};

/// A heading (`effect`, `jingle`, `music`, `part` or `phrase`) with the layers below it.
struct Recipe {
    Line heading;
    std::vector<Line> layers;
};

/// All recipes by name.
using Cookbook = std::map<std::string, Recipe>;

/// Reads every `*.sounds` file of the folder.
[[nodiscard]] Cookbook readCookbook(const std::filesystem::path& folder);
/// The recipe that a line refers to.
[[nodiscard]] const Recipe& lookUp(const Cookbook& cookbook, const std::string& name, const Line& user);
[[nodiscard]] std::vector<std::string> split(const std::string& text, char separator);

} // namespace sounds
