/*
 * Passes a controller's actions on to the input of the running engine, filling in the default
 * channel where none is named. An engine has to exist before a controller is made, since the
 * constructor asks for it and gets an Error otherwise. All three triggers do nothing while the
 * controller may not send.
 */
#include "platform/framework/InputController.h"

#include "platform/framework/Engine.h"
#include "platform/framework/Input.h"

namespace platform {

InputController::InputController(std::string name, int defaultChannel)
    : name_(std::move(name)), input_(&Engine::instance().input()), defaultChannel_(defaultChannel) {}

// The list holds weak references, and the input's update drops those that have died, so a
// controller need not sign off.
void InputController::construct() { input_->controllers_.emplace_back(this); }

void InputController::onDispose() { setEnabled(false); }

Input& InputController::input() const { return *input_; }

void InputController::setEnabled(bool enabled) {
    enabled_ = enabled;
    // This ends even a press that the state has not seen yet. The input may be gone before the
    // controller, hence the test.
    if (!enabled && input_) input_->endAll(*this);
}

bool InputController::canSend() const { return enabled_ && input_ && !isDisposed(); }

void InputController::triggerON(std::string_view action, double value, std::optional<int> channel) {
    if (canSend()) input_->start(*this, action, channel.value_or(defaultChannel_), value, false);
}

void InputController::triggerOFF(std::string_view action, std::optional<int> channel) {
    if (canSend()) input_->end(*this, action, channel.value_or(defaultChannel_));
}

void InputController::triggerONCE(std::string_view action, double value, std::optional<int> channel) {
    if (canSend()) input_->start(*this, action, channel.value_or(defaultChannel_), value, true);
}

} // namespace platform
