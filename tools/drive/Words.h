#pragma once

#include <optional>
#include <sstream>
#include <string>

namespace drive {

/// The words of one script line, taken from left to right. Double quotes join words, "\n" in a word is a line break,
/// and a "#" that begins a word begins a comment. Taking what is not there throws `platform::Error`.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    [[nodiscard]] bool empty();
    [[nodiscard]] std::string word();
    /// Takes the next word only if it is this one.
    [[nodiscard]] bool take(std::string_view wanted);
    [[nodiscard]] bool startsWithNumber();
    [[nodiscard]] double number();
    [[nodiscard]] int integer();
    [[nodiscard]] int integerOr(int fallback) { return empty() ? fallback : integer(); }
    /// A whole number that is not negative.
    [[nodiscard]] int count();
    /// All the remaining words, with a blank between them.
    [[nodiscard]] std::string rest();
    /// Throws when a word is left.
    void end();

private:
    [[nodiscard]] std::string peek();

    std::istringstream stream_;
};

/// None unless the whole text is a number.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);

} // namespace drive
