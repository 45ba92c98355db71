/*
 * Keeps one entry for each combination of controller, name and channel that is on, and answers the
 * queries from that list. Controllers add and end entries at any moment, while the update after
 * the state's own decides which have been seen and may go. A short press therefore lasts until the
 * state has had one update to notice it.
 */
#include "platform/framework/Input.h"

#include "platform/framework/InputController.h"

#include <algorithm>

namespace platform {

bool Input::Action::is(std::string_view wantedName, int wantedChannel) const {
    // An entry whose controller is gone counts as off at once, even before the next update removes
    // it.
    return channel == wantedChannel && name == wantedName && controller;
}

bool Input::justDid(std::string_view action, int channel) const {
    return std::ranges::any_of(actions_, [&](const Action& entry) { return entry.fresh && entry.is(action, channel); });
}

bool Input::isDoing(std::string_view action, int channel) const {
    return std::ranges::any_of(actions_, [&](const Action& entry) { return entry.is(action, channel); });
}

double Input::valueOf(std::string_view action, int channel) const {
    // When several controllers hold the action, the entry that was added first gives the value.
    const auto found = std::ranges::find_if(actions_, [&](const Action& entry) { return entry.is(action, channel); });
    return found == actions_.end() ? 0 : found->value;
}

void Input::setChannelEnabled(int channel, bool enabled) {
    // Erasing first also when disabling keeps a channel in the list at most once.
    std::erase(disabledChannels_, channel);
    if (enabled) return;
    disabledChannels_.push_back(channel);
    std::erase_if(actions_, [channel](const Action& action) { return action.channel == channel; });
}

void Input::update() {
    // What the controllers start below is not seen yet, and stays fresh for the state's next update.
    for (Action& action : actions_) action.seen = true;
    // Counted by index, with the size read on each pass: a controller's update may create another
    // controller, which joins this list and can move its storage. Dead entries are removed only
    // after the loop, so that no index shifts.
    for (std::size_t i = 0; i < controllers_.size(); ++i) {
        InputController* controller = controllers_[i];
        if (controller && controller->enabled()) controller->update();
    }
    std::erase_if(controllers_, [](const Weak<InputController>& controller) { return !controller; });
    std::erase_if(actions_,
                  [](const Action& action) { return !action.controller || (action.seen && action.released); });
    // An action started by a controller above is unseen and stays fresh; one that the state has
    // just seen is held from now on, and justDid no longer reports it.
    for (Action& action : actions_) action.fresh = !action.seen;
}

void Input::start(InputController& controller, std::string_view name, int channel, double value, bool once) {
    if (std::ranges::find(disabledChannels_, channel) != disabledChannels_.end()) return;
    Action* action = find(controller, name, channel);
    if (!action) {
        action =
            &actions_.emplace_back(Action{.name = std::string(name), .channel = channel, .controller = &controller});
    } else if (once || action->released) {
        // Reached by a one-off press, or by a start after an end that is still waiting. Both count
        // as a new press, while starting a held action again changes only its value.
        action->fresh = true;
        action->seen = false;
    }
    action->value = value;
    // A one-off press is released from birth, so the update that marks it seen also removes it. An
    // ordinary start withdraws a waiting end.
    action->released = once;
}

void Input::end(const InputController& controller, std::string_view name, int channel) {
    Action* action = find(controller, name, channel);
    if (!action) return;
    // Pressed and lifted between two updates, an action is still unseen here. Erasing it would
    // hide the press from the state, so it is only marked, and the next update removes it.
    if (action->seen)
        actions_.erase(actions_.begin() + (action - actions_.data()));
    else
        action->released = true;
}

void Input::endAll(const InputController& controller) {
    std::erase_if(actions_, [&](const Action& action) { return action.controller == &controller; });
}

Input::Action* Input::find(const InputController& controller, std::string_view name, int channel) {
    const auto found = std::ranges::find_if(
        actions_, [&](const Action& action) { return action.controller == &controller && action.is(name, channel); });
    return found == actions_.end() ? nullptr : &*found;
}

} // namespace platform
