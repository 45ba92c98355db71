/*
 * Turns the runtime's key events into held actions by way of a fixed table. A key that goes down
 * is noted as held and starts its action; a key that goes up is forgotten, and ends the action
 * only if no other held key stands for the same one. Keys outside the table are ignored.
 */
#include "platform/framework/DesktopKeyController.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

struct Binding {
    int keyCode;
    std::string_view action;
    int channel;
};

// The lookup takes the first match, so a key code belongs here once. An action may have several
// keys, as "kick" on channel 2 has.
constexpr std::array<Binding, 9> BINDINGS{{
    {KeyCode::LEFT, "left", 2},
    {KeyCode::RIGHT, "right", 2},
    {KeyCode::UP, "jump", 2},
    {KeyCode::DOWN, "kick", 2},
    {KeyCode::SPACE, "kick", 2},
    {KeyCode::A, "left", 1},
    {KeyCode::D, "right", 1},
    {KeyCode::W, "jump", 1},
    {KeyCode::S, "kick", 1},
}};

const Binding* bindingOf(int keyCode) {
    const auto found = std::ranges::find(BINDINGS, keyCode, &Binding::keyCode);
    return found == BINDINGS.end() ? nullptr : &*found;
}

} // namespace

void DesktopKeyController::construct() {
    InputController::construct();
    heldKeys_.reserve(BINDINGS.size());
    Runtime::current().onKeyDown_Sig.add(this, &DesktopKeyController::onKeyDown);
    Runtime::current().onKeyUp_Sig.add(this, &DesktopKeyController::onKeyUp);
}

void DesktopKeyController::onKeyDown(const KeyEvent& event) {
    const Binding* binding = bindingOf(event.keyCode);
    if (!binding) return;
    // Repeats come for a key that is already noted. Keeping each key once lets a single erase
    // forget it, and keeps the list within its reserved room.
    if (std::ranges::find(heldKeys_, event.keyCode) == heldKeys_.end()) heldKeys_.push_back(event.keyCode);
    // A second key for a held action is a new press. A repeat only takes up again what a pause has ended.
    if (!event.repeat) triggerOFF(binding->action, binding->channel);
    triggerON(binding->action, 1, binding->channel);
}

void DesktopKeyController::onKeyUp(const KeyEvent& event) {
    const Binding* binding = bindingOf(event.keyCode);
    if (!binding) return;
    // The key has to go before the search below, which would otherwise find it and keep the action
    // on. With DOWN and SPACE both held, lifting SPACE leaves "kick" on until DOWN is lifted too.
    std::erase(heldKeys_, event.keyCode);
    const auto holdsSameAction = [binding](int keyCode) {
        // Not null, since only keys with a binding get into the list.
        const Binding* other = bindingOf(keyCode);
        return other->action == binding->action && other->channel == binding->channel;
    };
    if (std::ranges::none_of(heldKeys_, holdsSameAction)) triggerOFF(binding->action, binding->channel);
}

} // namespace platform
