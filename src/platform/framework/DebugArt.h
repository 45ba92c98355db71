#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class Space;
class SpriteObject;

/// Given to an object as its view, asks the state's view for the object's `DebugArt`.
class DebugArtMarker final : public Sprite {};

/// A picture for an object that has none yet: the outline of its nominal size.
class DebugArt final : public Sprite {
public:
    explicit DebugArt(SpriteObject& object);

    void render(RenderSupport& support, double parentAlpha) override;

private:
    Weak<SpriteObject> object_;
};

/// The outline of every shape in a space.
class PhysicsDebugArt final : public Sprite {
public:
    explicit PhysicsDebugArt(Space& space);

    void render(RenderSupport& support, double parentAlpha) override;

private:
    Weak<Space> space_;
};

} // namespace platform
