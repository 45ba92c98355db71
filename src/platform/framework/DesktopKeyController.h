#pragma once

#include "platform/framework/InputController.h"

#include <vector>

namespace platform {

/// Lets keys stand in for fingers, for as long as the application holds it: the arrows and Space give "left", "right",
/// "jump" and "kick" on channel 2, and A, D, W and S give them on channel 1.
class DesktopKeyController final : public InputController {
public:
    DesktopKeyController() : InputController("desktopKeys") {}

protected:
    void construct() override;

private:
    /// Both take a row of the key table.
    void press(std::size_t binding, bool repeat);
    void release(std::size_t binding);

    std::vector<std::size_t> held_;
};

} // namespace platform
