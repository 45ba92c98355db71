#include "platform/framework/SpriteObject.h"

namespace platform {

SpriteObject::SpriteObject(std::string name, const ObjectParams& params)
    : GameObject(std::move(name)), params_(params) {}

void SpriteObject::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void SpriteObject::onDispose() {
    params_.view.reset();
    GameObject::onDispose();
}

} // namespace platform
