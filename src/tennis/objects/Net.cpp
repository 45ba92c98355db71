/*
 * Builds the net's picture and body, a round top on a straight post, and signals when a ball
 * begins to touch it. The pivot, height and shapes are all derived from the picture's size, so
 * another picture changes the collision body too.
 */
#include "tennis/objects/Net.h"

#include "ruze/display/Picture.h"
#include "sport/objects/IBall.h"
#include "sport/physx/CollisionConstants.h"

namespace tennis {

using sport::CollisionConstants;

Net::Net() : Boundary("Net", {.registration = platform::Registration::TOP_LEFT}), image_(ruze::makeImage("sitka3")) {
    const double topRadius = image_->width() / 2;
    image_->setPivot(topRadius, topRadius);
    setView(image_);
    setHeight(image_->height() - topRadius);
    // handleBeginContact() depends on this; without it the net would not report touches.
    setBeginContactCallEnabled(true);
}

void Net::defineBody() { setBodyType(platform::BodyType::KINEMATIC); }

void Net::createShape() {
    // A picture 20 wide and 120 high gives a radius of 11. The circle sits on the origin, and the
    // box spans -11 to 11 and runs 109 down from it.
    const double radius = toInt(image_->width() / 2 + enlarging);
    body()->addCircle(radius);
    body()->addBox({-radius, 0, 2 * radius, image_->height() - radius});
}

void Net::createFilter() {
    body()->setShapeFilters(
        {.collisionGroup = CollisionConstants::BALL_SENSOR_GROUP, .collisionMask = CollisionConstants::BALL_GROUP});
}

void Net::handleBeginContact(const platform::Contact& contact) {
    if (contact.other<sport::IBall>()) onNetTouched_Sig.dispatch();
    Boundary::handleBeginContact(contact);
}

void Net::onDispose() {
    onNetTouched_Sig.removeAll();
    Boundary::onDispose();
}

} // namespace tennis
