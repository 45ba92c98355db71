#pragma once

#include "platform/framework/InputController.h"
#include "sport/controls/IPlayerAI.h"
#include "sport/controls/PlayerAction.h"

namespace network {

/// Drives the figure of a player on another device: it turns the button states that arrive from there into the actions
/// that a local player's buttons would give.
class PvPPlayerController final : public platform::InputController, public sport::IPlayerAI {
public:
    static constexpr const char* JUMP_ACTION = sport::PlayerAction::JUMP;
    static constexpr const char* LEFT_ACTION = sport::PlayerAction::LEFT;
    static constexpr const char* RIGHT_ACTION = sport::PlayerAction::RIGHT;
    static constexpr const char* KICK_ACTION = sport::PlayerAction::KICK;

    explicit PvPPlayerController(int playerChannel) : InputController("pvp_pl_ctrl", playerChannel) {}

    /// A direction is held until a call releases it; a jump or kick fires once for every call that carries it.
    void performActions(bool leftAction, bool rightAction, bool jumpAction, bool kickAction);
    void update() override { InputController::update(); }

private:
    void hold(const char* action, bool pressed, bool& held);

    bool leftHeld_ = false;
    bool rightHeld_ = false;
};

} // namespace network
