/*
 * Edits one line of text at its end: typed text passes a character filter and a length limit into
 * text_, and refresh then shows text_ or the prompt and places the caret. The input that has the
 * keyboard sits in one slot shared by all inputs, and setFocus joins and leaves the runtime's
 * typing and key signals in step with that slot. Text is UTF-8, so limits and deletions work on
 * whole characters, not bytes. construct must have made the field and the caret before refresh
 * runs.
 */
#include "platform/display/TextInput.h"

#include "platform/core/ClassState.h"
#include "platform/core/Numbers.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

constexpr double CARET_WIDTH = 1.5;
constexpr double CARET_GAP = 1;

struct Focus {
    Weak<TextInput> input;
};

/// Reads one character off the front of UTF-8 text, with its length in bytes; none for a malformed sequence.
std::pair<std::optional<char32_t>, std::size_t> readCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // A stray continuation byte ends up here too. One byte is consumed so that the callers' loops
    // still move on.
    if (length == 0) return {std::nullopt, 1};
    if (length > text.size()) return {std::nullopt, text.size()};
    // Keeps the payload bits of the lead byte; each further byte adds six. E2 82 AC gives 0x2,
    // then 0x82, then 0x20AC.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        // The byte that breaks the sequence is not consumed, so it is read next as a lead byte of
        // its own.
        if ((next >> 6) != 0x2) return {std::nullopt, i};
        character = (character << 6) | (next & 0x3F);
    }
    // The smallest value that needs each length, indexed by length: C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    constexpr char32_t SMALLEST[]{0, 0, 0x80, 0x800, 0x10000};
    if (character < SMALLEST[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return {std::nullopt, length};
    return {character, length};
}

std::size_t countCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) >> 6) != 0x2;
    return count;
}

/// "a-z0-9_" as the ranges a..z, 0..9 and _.._; a '-' at either end stands for itself.
std::vector<std::pair<char32_t, char32_t>> parseRanges(std::string_view pattern) {
    std::vector<char32_t> characters;
    while (!pattern.empty()) {
        const auto [character, length] = readCharacter(pattern);
        if (character) characters.push_back(*character);
        pattern.remove_prefix(length);
    }
    std::vector<std::pair<char32_t, char32_t>> ranges;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // In "a-z0-9" the first pass takes a, - and z, and the next starts at 0. A reversed range
        // such as "z-a" is kept but matches nothing.
        if (i + 2 < characters.size() && characters[i + 1] == U'-') {
            ranges.emplace_back(characters[i], characters[i + 2]);
            i += 2;
        } else {
            ranges.emplace_back(characters[i], characters[i]);
        }
    }
    return ranges;
}

} // namespace

// The ranges are read from params_, as params has been moved from by then; this relies on params_
// being declared before allowed_.
TextInput::TextInput(Params params) : params_(std::move(params)), allowed_(parseRanges(params_.restrict)) {}

TextInput::~TextInput() = default;

void TextInput::construct() {
    Sprite::construct();
    if (params_.background) background_ = addChild(make<Quad>(params_.width, params_.height, *params_.background));
    field_ = addChild(make<TextField>(TextField::Params{
        .width = params_.width - 2 * params_.padding,
        .height = params_.height,
        .fontName = params_.fontName,
        .fontSize = params_.fontSize,
        .color = params_.color,
        .bold = params_.bold,
        .hAlign = params_.hAlign,
        .vAlign = VAlign::CENTER,
    }));
    field_->setX(params_.padding);
    field_->setTouchable(false);
    caret_ = addChild(make<Quad>(CARET_WIDTH, params_.fontSize * 1.2, params_.color));
    caret_->setTouchable(false);
    caret_->setVisible(false);
    setClipRect(Rect{0, 0, params_.width, params_.height});
    addEventListener(TouchEvent::TOUCH, this, &TextInput::onTouch);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &TextInput::onRemovedFromStage);
    // Last, because it refreshes the field and the caret. The initial text meets the same limit
    // and filter as typing.
    setText(params_.text);
}

void TextInput::onDispose() {
    setFocus(false);
    Sprite::onDispose();
}

void TextInput::setText(const std::string& text) {
    text_.clear();
    insertText(text);
    refresh();
    onChange_Sig.dispatch();
}

TextInput* TextInput::focused() { return classState<Focus>().input.get(); }

bool TextInput::hasFocus() const { return focused() == this; }

void TextInput::setFocus(bool focus) {
    if (focus == hasFocus() || (focus && isDisposed())) return;
    if (focus) {
        // The other input lets go while the slot still names it; once replaced, its
        // setFocus(false) would return early and leave it listening.
        if (TextInput* other = focused()) other->setFocus(false);
        classState<Focus>().input = this;
    } else {
        classState<Focus>().input = nullptr;
    }
    if (Runtime::exists()) {
        Runtime& runtime = Runtime::current();
        if (focus) {
            runtime.onTextInput_Sig.add(this, &TextInput::onTyped);
            runtime.onKeyCapture_Sig.add(this, &TextInput::onKey);
        } else {
            runtime.onTextInput_Sig.remove(this, &TextInput::onTyped);
            runtime.onKeyCapture_Sig.remove(this, &TextInput::onKey);
        }
    }
    if (!isDisposed()) refresh();
}

// Changes text_ alone; setText and onTyped refresh and dispatch afterwards.
void TextInput::insertText(const std::string& typed) {
    std::string_view rest = typed;
    std::size_t count = countCharacters(text_);
    // Refused characters do not count towards the limit. With a limit of 3 and "ab" present,
    // typing "cd" adds c and drops d.
    while (!rest.empty() && (params_.maxChars == 0 || count < params_.maxChars)) {
        const auto [character, length] = readCharacter(rest);
        if (character && allows(*character)) {
            text_.append(rest.substr(0, length));
            ++count;
        }
        rest.remove_prefix(length);
    }
}

void TextInput::deleteLastCharacter() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte: in 61 E2 82 AC, end goes from 3 to 1
    // and 61 remains.
    std::size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) >> 6) == 0x2) --end;
    text_.erase(end);
    refresh();
    onChange_Sig.dispatch();
}

bool TextInput::allows(char32_t character) const {
    // Control characters are refused whatever the ranges say, which keeps line breaks and tabs
    // out.
    if (character < 0x20 || character == 0x7F) return false;
    if (allowed_.empty()) return true;
    return std::ranges::any_of(
        allowed_, [character](const auto& range) { return character >= range.first && character <= range.second; });
}

void TextInput::onTouch(TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::BEGAN)) setFocus(true);
}

void TextInput::onTyped(const std::string& typed) {
    // insertText only appends, so equal text means nothing was accepted and listeners need not be
    // told.
    const std::string before = text_;
    insertText(typed);
    if (text_ == before) return;
    refresh();
    onChange_Sig.dispatch();
}

void TextInput::onKey(KeyEvent& event) {
    if (event.keyCode == KeyCode::BACKSPACE) {
        event.preventDefault();
        deleteLastCharacter();
    } else if (event.keyCode == KeyCode::ENTER && !event.repeat) {
        event.preventDefault();
        onEnter_Sig.dispatch();
    }
}

void TextInput::onRemovedFromStage(Event& /*event*/) { setFocus(false); }

void TextInput::refresh() {
    // The prompt stays until the first character, also while the input has the keyboard.
    const bool showPrompt = text_.empty();
    field_->setText(showPrompt ? params_.prompt : text_);
    field_->setColor(showPrompt ? params_.promptColor : params_.color);
    caret_->setVisible(hasFocus());
    if (!hasFocus()) return;
    const Rect bounds = field_->textBounds();
    // The caret stands before the prompt but after typed text.
    double caretX = showPrompt ? bounds.x - CARET_GAP - CARET_WIDTH : bounds.right() + CARET_GAP;
    // With neither text nor prompt there is nothing to stand beside, so the alignment decides.
    if (field_->text().empty())
        caretX = params_.hAlign == HAlign::CENTER  ? half(field_->width())
                 : params_.hAlign == HAlign::RIGHT ? field_->width()
                                                   : 0;
    caret_->setPosition(field_->x() + std::max(0.0, caretX), half(params_.height - caret_->height()));
}

} // namespace platform
