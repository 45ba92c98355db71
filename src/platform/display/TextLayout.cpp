/*
 * Turns a field's text into placed glyphs: it decodes the text, breaks it into lines at a size
 * that fits, sizes the box and aligns each line in it. Lines are index ranges into characters_, so
 * they hold only for the text last decoded. Breaking and line widths use the font's native size,
 * and the scale from fitLines converts them to the field's units. Measuring and placing both
 * advance by stepAt, which keeps them in agreement.
 */
#include "platform/display/TextLayout.h"

#include <bit>
#include <limits>

namespace platform {

namespace {

constexpr char32_t REPLACEMENT = U'\uFFFD';
constexpr double MIN_FONT_SIZE = 4;
constexpr double SHRINK_FACTOR = 0.96;
/// Keeps a text that exactly fills its box from wrapping over a rounding error.
constexpr double FIT_TOLERANCE = 1e-6;

/// Takes one character off the front of UTF-8 text; the replacement character for a malformed sequence.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte, 2 to 4
    // for a lead byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in the text and is read next as a character of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character < 0x80 ? REPLACEMENT : character;
}

void decode(std::string_view text, std::u32string& characters) {
    characters.clear();
    while (!text.empty()) {
        // Dropping the carriage return here makes "\r\n" one line break; a lone one becomes a line
        // break below.
        if (text.starts_with("\r\n")) text.remove_prefix(1);
        const char32_t character = takeCharacter(text);
        characters += character == U'\r' ? U'\n' : character == U'\t' ? U' ' : character;
    }
}

bool followsWidth(TextFieldAutoSize size) {
    return size == TextFieldAutoSize::HORIZONTAL || size == TextFieldAutoSize::BOTH_DIRECTIONS;
}

bool followsHeight(TextFieldAutoSize size) {
    return size == TextFieldAutoSize::VERTICAL || size == TextFieldAutoSize::BOTH_DIRECTIONS;
}

/// The share of the spare room that lies before the text.
double shareBefore(HAlign align) { return align == HAlign::LEFT ? 0 : align == HAlign::CENTER ? 0.5 : 1; }
double shareBefore(VAlign align) { return align == VAlign::TOP ? 0 : align == VAlign::CENTER ? 0.5 : 1; }

} // namespace

void TextLayout::arrange(const TextField::Params& field) {
    font = BitmapFont::find(field.fontName, field.bold);
    decode(field.text, characters_);
    const double scale = fitLines(field);
    lineHeight = font->lineHeight() * scale;

    double width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width * scale);
    const double height = static_cast<double>(lines_.size()) * lineHeight;
    box = {0, 0, followsWidth(field.autoSize) ? std::ceil(width) : field.width,
           followsHeight(field.autoSize) ? std::ceil(height) : field.height};
    // With a box of 100 and a text of 40, CENTER starts at 30. A text larger than its box gives
    // negative room, so CENTER overhangs both sides equally.
    textBounds = {(box.width - width) * shareBefore(field.hAlign), (box.height - height) * shareBefore(field.vAlign),
                  width, height};

    glyphs.clear();
    double top = textBounds.y;
    for (const Line& line : lines_) {
        placeLine(line, {(box.width - line.width * scale) * shareBefore(field.hAlign), top}, scale);
        top += lineHeight;
    }
}

double TextLayout::fitLines(const TextField::Params& field) {
    const double maxWidth = followsWidth(field.autoSize) ? std::numeric_limits<double>::infinity() : field.width;
    const bool mayShrink = field.autoScale && field.autoSize == TextFieldAutoSize::NONE;
    // Each try is 4% smaller and breaks the lines anew, since smaller glyphs let more words share
    // a line. The last try may fall just below the minimum size. lines_ is left as broken for the
    // scale returned.
    for (double size = field.fontSize;; size *= SHRINK_FACTOR) {
        const double scale = size / font->size();
        // The limit is converted to native size: a width of 100 at scale 0.5 leaves room for 200.
        const bool wordsWhole = breakLines(maxWidth / scale + FIT_TOLERANCE);
        const double height = static_cast<double>(lines_.size()) * font->lineHeight() * scale;
        const bool fits = wordsWhole && height <= field.height + FIT_TOLERANCE;
        if (fits || !mayShrink || !(size > MIN_FONT_SIZE)) return scale;
    }
}

// Fills each line as far as it goes. With steps of 10 and a limit of 45, "aa bb" passes the limit
// at the last b, goes back to the first b and yields "aa" and "bb". An empty text has no lines,
// while a final line break adds an empty one.
bool TextLayout::breakLines(double maxWidth) {
    lines_.clear();
    if (characters_.empty()) return true;
    bool wordsWhole = true;
    std::size_t begin = 0;
    std::size_t wordBegin = 0;
    double width = 0;
    const auto startLine = [&](std::size_t index) {
        begin = wordBegin = index;
        width = 0;
    };

    for (std::size_t i = 0; i < characters_.size();) {
        if (characters_[i] == U'\n') {
            addLine(begin, i);
            startLine(++i);
            continue;
        }
        width += stepAt(i, begin);
        // A space does not wrap even past the limit; it marks where the next word may start a new
        // line.
        if (characters_[i] == U' ') {
            // The first character of a line is taken however wide it is, otherwise the loop would
            // not advance.
            wordBegin = ++i;
        } else if (width <= maxWidth || i == begin) {
            ++i;
        } else {
            if (wordBegin > begin)
                i = wordBegin;
            else
                wordsWhole = false;
            // Spaces at a wrap are left out of the line, so they do not shift centred or
            // right-aligned text.
            std::size_t end = i;
            while (end > begin && characters_[end - 1] == U' ') --end;
            addLine(begin, end);
            startLine(i);
        }
    }
    addLine(begin, characters_.size());
    return wordsWhole;
}

// Measures afresh, because the running width in breakLines may include a word or spaces that this
// line does not keep.
void TextLayout::addLine(std::size_t begin, std::size_t end) {
    double width = 0;
    for (std::size_t i = begin; i < end; ++i) width += stepAt(i, begin);
    lines_.push_back({begin, end, width});
}

void TextLayout::placeLine(const Line& line, Point pen, double scale) {
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const BitmapFont::Glyph& glyph = font->glyph(characters_[i]);
        // The pen moves first, so the glyph is drawn one advance back. From 100, with kerning -1
        // and advance 10, the pen reaches 109 and the glyph's origin is 99.
        pen.x += stepAt(i, line.begin) * scale;
        if (!glyph.texture) continue;
        glyphs.push_back({glyph.texture,
                          {pen.x + (glyph.offset.x - glyph.advance) * scale, pen.y + glyph.offset.y * scale,
                           glyph.texture->width() * scale, glyph.texture->height() * scale}});
    }
}

double TextLayout::stepAt(std::size_t index, std::size_t lineBegin) const {
    // The first character of a line has no kerning, so a line's width does not depend on the line
    // before.
    const double kerning = index > lineBegin ? font->kerning(characters_[index - 1], characters_[index]) : 0;
    return kerning + font->glyph(characters_[index]).advance;
}

} // namespace platform
