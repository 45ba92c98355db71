#pragma once

#include "platform/core/Object.h"

#include <string>

namespace platform {

class State;

/// A named thing in a state. It ends by its kill flag, or with the state; subclasses clean up in `onDispose()`.
class GameObject : public Object {
public:
    explicit GameObject(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The state skips a killed object, and removes and destroys it at the end of its next update.
    [[nodiscard]] bool kill() const { return kill_ || isDisposed(); }
    void setKill(bool kill) { kill_ = kill; }
    /// Ends the object at once.
    void destroy() { dispose(); }

    /// Whether the state calls `update`; off at first.
    [[nodiscard]] bool updateCallEnabled() const { return updateCallEnabled_; }
    void setUpdateCallEnabled(bool enabled) { updateCallEnabled_ = enabled; }
    virtual void update(double /*timeDelta*/) {}

    /// The state that the object was added to; null before that.
    [[nodiscard]] State* state() const { return state_; }

protected:
    void construct() override { initialize(); }
    /// Runs once, as part of the construction.
    virtual void initialize() {}
    /// Runs when the object is added to a state, before it gets its art.
    virtual void handleAddedToState() {}

private:
    friend class State;

    std::string name_;
    Weak<State> state_;
    bool kill_ = false;
    bool updateCallEnabled_ = false;
};

} // namespace platform
