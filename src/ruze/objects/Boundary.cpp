/*
 * Gives static bodies one shared collision filter and builds one kind of them as a four-cornered
 * polygon. The filter values sit in a class-wide record that createFilter reads, so changing them
 * leaves a filter that has already been created as it is.
 */
#include "ruze/objects/Boundary.h"

#include "platform/framework/Art.h"
#include "ruze/Prelude.h"

namespace ruze {

Boundary::Defaults& Boundary::defaults() { return classState<Defaults>(); }

void Boundary::defineBody() {
    GamePhysicsObject::defineBody();
    setBodyType(platform::BodyType::STATIC);
}

void Boundary::createFilter() {
    GamePhysicsObject::createFilter();
    const Defaults& filter = defaults();
    body()->setShapeFilters({filter.COLLISION_GROUP, filter.COLLISION_MASK, filter.SENSOR_GROUP, filter.SENSOR_MASK});
}

// The corners follow the outline, so no edges cross: left (0, 300), right (100, 320) and restYPos
// 500 give (0, 300), (100, 320), (100, 500), (0, 500).
BoundaryPolygon::BoundaryPolygon(std::string name, Point leftPoint, Point rightPoint, double restYPos,
                                 const platform::ObjectParams& params)
    : Boundary(std::move(name), params), corners_{leftPoint, rightPoint, Point{rightPoint.x, restYPos},
                                                  Point{leftPoint.x, restYPos}} {}

void BoundaryPolygon::createShape() { body()->addPolygon(corners_); }

void BoundaryPolygon::handleArtReady(platform::Art& art) { art.setUpdateArtEnabled(false); }
void BoundaryPolygon::handleArtChanged(platform::Art& art) { art.setUpdateArtEnabled(false); }

} // namespace ruze
