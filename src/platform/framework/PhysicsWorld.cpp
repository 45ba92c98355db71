/*
 * Puts a physics space into the state's update loop as a game object, so it is stepped and
 * disposed along with the other objects.
 */
#include "platform/framework/PhysicsWorld.h"

#include "platform/framework/DebugArt.h"
#include "platform/physics/Space.h"

namespace platform {
namespace {

/// Over every group that a level uses.
constexpr int DEBUG_GROUP = 20;

} // namespace

PhysicsWorld::PhysicsWorld(std::string name)
    : SpriteObject(std::move(name), {.group = DEBUG_GROUP, .visible = false}), space_(make<Space>()) {
    setView(make<PhysicsDebugArt>(*space_));
    setUpdateCallEnabled(true);
}

Point PhysicsWorld::gravity() const { return space_->gravity(); }
void PhysicsWorld::setGravity(Point gravity) { space_->setGravity(gravity); }

// At the default step of 1/20 s, 60 updates simulate 3 seconds, whatever time they really took.
void PhysicsWorld::update(double /*timeDelta*/) { space_->step(timeStep_); }

void PhysicsWorld::onDispose() {
    space_->dispose();
    SpriteObject::onDispose();
}

} // namespace platform
