#pragma once

#include "platform/framework/SpriteObject.h"

namespace ruze {

/// Scenery that never moves: a `LevelView` places its art once.
class StaticArtSprite : public platform::SpriteObject {
public:
    using SpriteObject::SpriteObject;

    /// Read when the object is added to the level.
    bool staticArt = true;
};

} // namespace ruze
