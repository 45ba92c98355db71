#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

class Quad;
class TouchEvent;
struct KeyEvent;

/// One line of text that the player types. A touch gives it the keyboard, which only one input has at a time; it takes
/// typed characters while it has it, Backspace removes the last one and Enter reports. While it is empty it shows its
/// prompt, dimmed.
class TextInput final : public Sprite {
public:
    struct Params {
        double width = 160;
        double height = 30;
        std::string text{};
        std::string prompt{};
        /// Characters at most; 0 for no limit.
        std::size_t maxChars = 0;
        /// The characters that may be typed, as single characters and ranges such as "a-zA-Z0-9"; empty allows all.
        std::string restrict {};
        std::string fontName = "Verdana";
        double fontSize = 12;
        Color color = COLOR_BLACK;
        Color promptColor = 0x909090;
        bool bold = false;
        HAlign hAlign = HAlign::LEFT;
        std::optional<Color> background = COLOR_WHITE;
        double padding = 5;
    };

    /// The text changed, by typing or by `setText`.
    Signal<> onChange_Sig;
    /// Enter was pressed while the input had the keyboard.
    Signal<> onEnter_Sig;

    explicit TextInput(Params params);
    ~TextInput() override;

    [[nodiscard]] const std::string& text() const { return text_; }
    /// Cut to the limit, and to the allowed characters.
    void setText(const std::string& text);
    [[nodiscard]] bool empty() const { return text_.empty(); }

    [[nodiscard]] bool hasFocus() const;
    /// Takes the keyboard from any other input, or gives it up.
    void setFocus(bool focus);
    /// The input that has the keyboard, or null.
    [[nodiscard]] static TextInput* focused();

    /// Adds what may be added of typed text, as if it came from the keyboard.
    void insertText(const std::string& typed);
    void deleteLastCharacter();

    [[nodiscard]] const TextField& field() const { return *field_; }

protected:
    void construct() override;
    void onDispose() override;

private:
    void onTouch(TouchEvent& event);
    void onTyped(const std::string& typed);
    void onKey(KeyEvent& event);
    void onRemovedFromStage(Event& event);
    [[nodiscard]] bool allows(char32_t character) const;
    void refresh();

    Params params_;
    std::string text_;
    std::vector<std::pair<char32_t, char32_t>> allowed_;
    Ref<Quad> background_;
    Ref<TextField> field_;
    Ref<Quad> caret_;
};

} // namespace platform
