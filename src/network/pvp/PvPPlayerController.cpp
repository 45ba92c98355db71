/*
 * Turns received button states into input triggers, passing left and right through hold(), which
 * lets only changes through.
 */
#include "network/pvp/PvPPlayerController.h"

namespace network {

void PvPPlayerController::performActions(bool leftAction, bool rightAction, bool jumpAction, bool kickAction) {
    if (jumpAction) triggerONCE(JUMP_ACTION);
    if (kickAction) triggerONCE(KICK_ACTION);
    hold(LEFT_ACTION, leftAction, leftHeld_);
    hold(RIGHT_ACTION, rightAction, rightHeld_);
}

void PvPPlayerController::hold(const char* action, bool pressed, bool& held) {
    // Pressed in two calls and released in a third gives one ON and one OFF.
    if (pressed == held) return;
    held = pressed;
    if (pressed)
        triggerON(action);
    else
        triggerOFF(action);
}

} // namespace network
