#pragma once

#include "platform/framework/InputController.h"

#include <vector>

namespace platform {

struct KeyEvent;

/// Lets keys stand in for fingers, for as long as the application holds it: the arrows and Space give "left", "right",
/// "jump" and "kick" on channel 2, and A, D, W and S give them on channel 1.
class DesktopKeyController final : public InputController {
public:
    DesktopKeyController() : InputController("desktopKeys") {}

protected:
    void construct() override;

private:
    void onKeyDown(const KeyEvent& event);
    void onKeyUp(const KeyEvent& event);

    /// Room for every bound key is kept from the start, so that a press allocates nothing.
    std::vector<int> heldKeys_;
};

} // namespace platform
