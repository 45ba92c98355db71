#pragma once

#include "platform/core/Object.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Input;

/// A source of input actions: a button, the keys, a computer player. It joins the engine's input when it is made, and
/// leaves it, ending its actions, when it is destroyed or its owner lets go of it.
class InputController : public Object {
public:
    explicit InputController(std::string name, int defaultChannel = 0);

    [[nodiscard]] const std::string& name() const { return name_; }
    /// Where an action goes that names no channel.
    [[nodiscard]] int defaultChannel() const { return defaultChannel_; }
    void setDefaultChannel(int channel) { defaultChannel_ = channel; }
    /// A disabled controller holds nothing, sends nothing and is not updated.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Runs once per frame while the engine plays, after the state's update.
    virtual void update() {}
    void destroy() { dispose(); }

    /// Holds an action. Repeating it while it is held is no new press.
    void triggerON(std::string_view action, double value = 1, std::optional<int> channel = {});
    void triggerOFF(std::string_view action, std::optional<int> channel = {});
    /// Presses an action for one update.
    void triggerONCE(std::string_view action, double value = 1, std::optional<int> channel = {});

protected:
    [[nodiscard]] Input& input() const;
    void construct() override;
    void onDispose() override;

private:
    [[nodiscard]] bool canSend() const;

    std::string name_;
    Weak<Input> input_;
    int defaultChannel_;
    bool enabled_ = true;
};

} // namespace platform
