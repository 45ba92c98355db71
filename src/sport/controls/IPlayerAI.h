#pragma once

namespace sport {

/// Drives a figure by firing its actions on the figure's channel. It is an input controller, run once a frame.
class IPlayerAI {
public:
    virtual ~IPlayerAI() = default;

    virtual void update() = 0;
};

} // namespace sport
