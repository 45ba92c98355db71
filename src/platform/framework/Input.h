#pragma once

#include "platform/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class InputController;

/// Named actions on numbered channels, started and ended by controllers and read by game objects. An action is seen by
/// at least one update of the state, however briefly it was on.
class Input final : public Object {
public:
    /// True during the first update after the action started.
    [[nodiscard]] bool justDid(std::string_view action, int channel) const;
    /// True from the action's start to its end, the first update included.
    [[nodiscard]] bool isDoing(std::string_view action, int channel) const;
    /// The value that it was last given; 0 while it is not on.
    [[nodiscard]] double valueOf(std::string_view action, int channel) const;

    /// Ends every action.
    void resetActions() { actions_.clear(); }
    /// A channel that is switched off holds no action, and takes none from any controller.
    void setChannelEnabled(int channel, bool enabled);

    /// Called by the engine after each update of the state: runs the controllers, and ages what that update has seen.
    void update();

private:
    friend class InputController;

    /// Each controller holds its own, so lifting a finger does not release a key.
    struct Action {
        std::string name;
        int channel = 0;
        double value = 0;
        Weak<InputController> controller;
        bool fresh = true;
        bool seen = false;     ///< By an update of the state.
        bool released = false; ///< It ends as soon as it has been seen.

        [[nodiscard]] bool is(std::string_view wantedName, int wantedChannel) const;
    };

    void start(InputController& controller, std::string_view name, int channel, double value, bool once);
    void end(const InputController& controller, std::string_view name, int channel);
    void endAll(const InputController& controller);
    [[nodiscard]] Action* find(const InputController& controller, std::string_view name, int channel);

    std::vector<Action> actions_;
    std::vector<Weak<InputController>> controllers_;
    std::vector<int> disabledChannels_;
};

} // namespace platform
