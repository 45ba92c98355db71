#pragma once

#include "ruze/objects/Boundary.h"
#include "team/Prelude.h"

namespace sport {
class BallSensor;
}

namespace team {

/// A goal: a crossbar that rises towards a back wall, and a sensor that a ball reaches once it is wholly inside.
/// Its position is the top left corner of its picture, and the sensor moves with it.
class Branka final : public ruze::BoundaryPolygon {
public:
    static constexpr int barHeight = 6;

    /// The picture shows a mouth that opens to the left; an `inverted` goal opens to the right.
    Branka(std::string name, const Ref<Texture>& texture, int ballRadius, bool inverted,
           const platform::ObjectParams& params = {});

    /// Null until the goal has been added to a level.
    [[nodiscard]] sport::BallSensor* sensor() const { return sensor_; }

    void setX(double x) override;
    void setY(double y) override;

private:
    void addPhysics() override;
    void defineBody() override;
    void createMaterial() override;
    void createShape() override;
    /// Unlike other boundaries, a goal takes its picture along.
    void handleArtReady(platform::Art& /*art*/) override {}
    void handleArtChanged(platform::Art& /*art*/) override {}
    void onDispose() override;

    [[nodiscard]] Point sensorSize() const;
    [[nodiscard]] Point sensorCenter() const;

    Point size_;
    int ballRadius_;
    bool opensRight_;
    Weak<sport::BallSensor> sensor_;
};

} // namespace team
