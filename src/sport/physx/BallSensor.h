#pragma once

#include "platform/core/Signal.h"
#include "platform/framework/PhysicsObject.h"

namespace sport {

/// An area that tells when a ball enters it, and stops nothing.
class BallSensor : public platform::PhysicsObject {
public:
    platform::Signal<> onSensorTouched_Sig;

    explicit BallSensor(std::string name, const platform::ObjectParams& params = {});

protected:
    void defineBody() override;
    void createFilter() override;
    void handleBeginContact(const platform::Contact& contact) override;
};

} // namespace sport
