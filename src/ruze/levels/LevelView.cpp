/*
 * Builds an object's art through the base view, then turns off art updates when the object is a
 * StaticArtSprite whose staticArt is set.
 */
#include "ruze/levels/LevelView.h"

#include "platform/framework/Art.h"
#include "ruze/objects/StaticArtSprite.h"

namespace ruze {

platform::Art& LevelView::createArt(platform::SpriteObject& object) {
    platform::Art& art = View::createArt(object);
    const auto* scenery = dynamic_cast<const StaticArtSprite*>(&object);
    if (scenery && scenery->staticArt) art.setUpdateArtEnabled(false);
    return art;
}

} // namespace ruze
