/*
 * Splits a script line into words by reading one string stream from left to right, so the stream's
 * position is the only state and each taking call moves it on. The typed readers take a word first
 * and then check it, which means that a word of the wrong kind is already consumed when they
 * throw. Callers who must choose look ahead first.
 */
#include "drive/Words.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>

namespace drive {

using platform::Error;

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number followed by other characters, such as "12px", stops short of the end and is
    // refused. So are "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Only the start of a word is checked, so "a#b" stays one word, and a quoted "#" is a word too.
bool Words::empty() { return (stream_ >> std::ws).eof() || stream_.peek() == '#'; }

std::string Words::word() {
    if (empty()) throw Error("a word is missing");
    std::string word;
    // With a null character as the escape, backslashes in quotes stay as they are, and the next
    // line can still find "\n".
    stream_ >> std::quoted(word, '"', '\0');
    for (auto at = word.find("\\n"); at != std::string::npos; at = word.find("\\n", at)) word.replace(at, 2, 1, '\n');
    return word;
}

std::string Words::peek() {
    if (empty()) return {};
    const auto position = stream_.tellg();
    std::string next = word();
    // Reading the last word of a line sets the end-of-stream flag, which is cleared before going
    // back.
    stream_.clear();
    stream_.seekg(position);
    return next;
}

// The right-hand side is there to consume the word, and it runs only on a match.
bool Words::take(std::string_view wanted) { return peek() == wanted && !word().empty(); }

bool Words::startsWithNumber() { return parseNumber(peek()).has_value(); }

double Words::number() {
    const std::string text = word();
    if (const auto number = parseNumber(text)) return *number;
    throw Error(fmt::format("\"{}\" is not a number", text));
}

int Words::integer() {
    const double value = number();
    // 3.0 passes, while 2.5 differs from its integer form and throws.
    if (platform::toInt(value) != value) throw Error(fmt::format("{} is not a whole number", value));
    return platform::toInt(value);
}

int Words::count() {
    const int value = integer();
    if (value < 0) throw Error(fmt::format("{} is not a count", value));
    return value;
}

std::string Words::rest() {
    // The first word is required, so this throws on an empty remainder.
    std::string text = word();
    while (!empty()) text += ' ' + word();
    return text;
}

void Words::end() {
    if (!empty()) throw Error(fmt::format("\"{}\" is too much", rest()));
}

} // namespace drive
