#pragma once

#include "platform/framework/SpriteObject.h"

namespace platform {

class Space;

/// The physics of a state. Its picture is the outline of every shape, for debugging; it starts invisible.
class PhysicsWorld final : public SpriteObject {
public:
    static constexpr double DEFAULT_TIME_STEP = 1.0 / 20;

    explicit PhysicsWorld(std::string name);

    [[nodiscard]] Space& space() const { return *space_; }
    [[nodiscard]] Point gravity() const;
    void setGravity(Point gravity);
    /// The simulated seconds of one update; 0 freezes the world.
    [[nodiscard]] double timeStep() const { return timeStep_; }
    void setTimeStep(double seconds) { timeStep_ = seconds; }

    /// Exactly one step, however long the frame took.
    void update(double timeDelta) override;

protected:
    void onDispose() override;

private:
    Ref<Space> space_;
    double timeStep_ = DEFAULT_TIME_STEP;
};

} // namespace platform
