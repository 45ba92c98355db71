/*
 * Shows a marker along the top edge while a followed ball is above y 0, and points a separate
 * arrow along the ball's velocity. The ball and the arrow arrive with followBall; from then on
 * each update copies the marker's visibility to the arrow, and disposal marks the arrow to be
 * killed.
 */
#include "sport/objects/BallPointer.h"

#include "platform/display/Image.h"
#include "platform/framework/Engine.h"
#include "platform/framework/PhysicsObject.h"
#include "platform/framework/State.h"
#include "ruze/assets/AAssets.h"
#include "sport/objects/ArrowPointer.h"

namespace sport {

BallPointer::BallPointer(std::string name, const platform::ObjectParams& params)
    : SpriteObject(std::move(name), params) {
    const auto marker = make<Image>(ruze::AAssets::getTexture("arrow"));
    marker->centerPivot();
    displayHeight_ = half(marker->height());
    setView(marker);
    setRegistration(platform::Registration::TOP_LEFT);
    SpriteObject::setVisible(false);
}

void BallPointer::followBall(platform::PhysicsObject& ball) {
    ball_ = &ball;
    // A later call swaps the ball and keeps the arrow that is already there.
    if (!directionArrow_) directionArrow_ = platform::Engine::instance().state()->add(make<ArrowPointer>(this));
    directionArrow_->setVisible(visible());
    setUpdateCallEnabled(true);
}

void BallPointer::update(double timeDelta) {
    SpriteObject::update(timeDelta);
    // A ball at y -5 shows the marker; one at y 0 hides it.
    setVisible(ball_ && ball_->y() < 0);
    if (visible()) setPosition({ball_->x(), displayHeight_ + topOffset});

    if (!directionArrow_) return;
    directionArrow_->setVisible(visible());
    if (visible()) directionArrow_->setDirection(ball_->velocity().angle());
}

void BallPointer::onDispose() {
    if (directionArrow_) directionArrow_->setKill(true);
    SpriteObject::onDispose();
}

} // namespace sport
