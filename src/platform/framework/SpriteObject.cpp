/*
 * Keeps the starting parameters as the object's live state and drops the picture at its end.
 */
#include "platform/framework/SpriteObject.h"

namespace platform {

SpriteObject::SpriteObject(std::string name, ObjectParams params)
    : GameObject(std::move(name)), params_(std::move(params)) {}

void SpriteObject::setPosition(Point position) {
    // Uses the virtual setters, so overrides take part.
    setX(position.x);
    setY(position.y);
}

void SpriteObject::onDispose() {
    params_.view.reset();
    GameObject::onDispose();
}

} // namespace platform
