#pragma once

#include "platform/display/TouchEvent.h"

#include <string>
#include <variant>

namespace platform {

struct KeyChange {
    int keyCode = 0;
    bool down = true;
};

struct TypedText {
    std::string text;
};

struct TouchChange {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    /// On the stage.
    Point position;
    bool isMouse = false;
};

enum class WindowChange { MINIMIZED, RESTORED, FOCUS_LOST, MOUSE_LEFT, CLOSED };

/// Something the player did, as a window or a script reports it.
using InputEvent = std::variant<KeyChange, TypedText, TouchChange, WindowChange>;

} // namespace platform
