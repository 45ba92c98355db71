#pragma once

#include "drive/Game.h"

namespace ruze {
class ExternalWindow;
class Screen;
} // namespace ruze

namespace drive {

/// What all applications on the frame's `QelEngine` share: screens and windows.
class FramedGame : public Game {
public:
    [[nodiscard]] std::string screenId() const override;
    [[nodiscard]] std::string windowClass() const override;

protected:
    /// Null while loading, and during a change of screens.
    [[nodiscard]] static ruze::Screen* readyScreen();
    /// Null when none is open.
    [[nodiscard]] static ruze::ExternalWindow* topWindow();
};

} // namespace drive
