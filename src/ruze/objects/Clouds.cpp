/*
 * Moves a set of pictures leftwards by a fixed step per update and sends each back to the right
 * edge once it has left the view. addCloud puts a picture into the common sprite and gets its
 * speed and height from respawn; update then moves it and calls respawn again when it is out of
 * sight.
 */
#include "ruze/objects/Clouds.h"

#include "platform/core/Random.h"
#include "platform/framework/Engine.h"
#include "ruze/Prelude.h"

namespace ruze {
namespace {

/// Measuring a picture is dear, and a cloud is slow: once in this many updates is enough to see whether it has left.
constexpr int UPDATES_PER_RESPAWN_TEST = 61;

double randomBetween(double from, double to) { return platform::Random::next() * (to - from) + from; }

} // namespace

Clouds::Clouds(std::string name, const platform::ObjectParams& params)
    : SpriteObject(std::move(name), params), rightRespawnEdge(platform::Engine::instance().stage().stageWidth()),
      graphics_(make<Sprite>()) {
    setUpdateCallEnabled(true);
    setView(graphics_);
    SpriteObject::setTouchable(false);
}

void Clouds::addCloud(const Ref<DisplayObject>& image, bool immediatelyToSky) {
    graphics_->addChild(image);
    respawn(clouds_.emplace_back(Cloud{.image = image}));
    // respawn has just set x to the right edge; only x is replaced here, so the drawn height and
    // speed stay.
    if (immediatelyToSky) image->setX(randomBetween(0, rightRespawnEdge));
}

void Clouds::respawn(Cloud& cloud) const {
    cloud.speed = -randomBetween(cloudMinimumSpeed, cloudMaximumSpeed);
    cloud.image->setPosition(rightRespawnEdge, randomBetween(topRespawnEdge, bottomRwspawnEdge));
}

void Clouds::update(double timeDelta) {
    SpriteObject::update(timeDelta);
    frameCounter_ = (frameCounter_ + 1) % UPDATES_PER_RESPAWN_TEST;
    for (Cloud& cloud : clouds_) {
        cloud.image->setX(cloud.image->x() + cloud.speed);
        // A picture 120 wide counts as gone below x = -120. The counter is tested first, so the
        // width is not read on the other updates; at the default top speed a cloud drifts about 18
        // pixels further at most between two tests.
        if (frameCounter_ == 0 && cloud.image->x() < -cloud.image->width()) respawn(cloud);
    }
}

} // namespace ruze
