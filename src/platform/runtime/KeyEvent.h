#pragma once

#include <optional>
#include <string>

namespace platform {

/// Keys go by their place on the keyboard, so W, A, S and D form a cross in every layout. A letter's or digit's code
/// is its capital's ASCII code.
struct KeyCode {
    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int SPACE = 32;
    static constexpr int END = 35;
    static constexpr int HOME = 36;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int DELETE = 46;
    static constexpr int A = 'A';
    static constexpr int D = 'D';
    static constexpr int S = 'S';
    static constexpr int W = 'W';
    static constexpr int BACKQUOTE = 192;
    /// F10 on a keyboard.
    static constexpr int MENU = 0x01000012;
    /// Esc on a keyboard.
    static constexpr int BACK = 0x01000016;
    static constexpr int SEARCH = 0x0100001F;

    /// The code of a key by its SDL name, such as "Escape" or "Left"; none for a key that the game does not know.
    [[nodiscard]] static std::optional<int> fromName(const std::string& name);
    /// The same by SDL scancode.
    [[nodiscard]] static std::optional<int> fromScancode(int scancode);
};

struct KeyEvent {
    int keyCode = 0;
    /// The key is being held, and the system repeats it.
    bool repeat = false;
    bool defaultPrevented = false;

    /// Cancels what the runtime would do after the listeners: the back key would leave the application.
    void preventDefault() { defaultPrevented = true; }
    [[nodiscard]] bool isDefaultPrevented() const { return defaultPrevented; }
};

} // namespace platform
