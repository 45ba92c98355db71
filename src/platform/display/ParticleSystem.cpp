/*
 * Holds a pool of particle records and draws the live ones, which fill the first numParticles_
 * places. Clearing only resets that count, so the records stay for reuse. Subclasses choose the
 * record type through createParticle() and grow the pool with raiseCapacity().
 */
#include "platform/display/ParticleSystem.h"

#include "platform/core/Error.h"
#include "platform/render/RenderSupport.h"

#include <algorithm>

namespace platform {

ParticleSystem::ParticleSystem(const Params& params)
    : emissionRate_(params.emissionRate), texture_(params.texture), initialCapacity_(params.initialCapacity),
      maxCapacity_(std::min(params.maxCapacity, MAX_CAPACITY)) {
    if (!texture_) throw ArgumentError("Texture cannot be null");
    setBlendMode(BlendMode::ADD);
}

void ParticleSystem::construct() {
    DisplayObject::construct();
    // A capacity of 0 could not grow by doubling.
    raiseCapacity(std::max(initialCapacity_, 1));
}

void ParticleSystem::onDispose() {
    clear();
    DisplayObject::onDispose();
}

void ParticleSystem::start(double duration) {
    if (emissionRate_ != 0) emissionTime_ = duration;
}

void ParticleSystem::stop(bool clearParticles) {
    // Live particles remain unless clearing is asked for.
    emissionTime_ = 0;
    if (clearParticles) clear();
}

const ParticleBase& ParticleSystem::particleAt(int index) const {
    // Checked against the capacity, so spare records beyond the live ones can be read too.
    if (index < 0 || index >= capacity()) throw RangeError("Invalid particle index");
    return *particles_[static_cast<std::size_t>(index)];
}

Rect ParticleSystem::getBounds(const DisplayObject* targetSpace) const { return boundsOf({}, targetSpace); }

DisplayObject* ParticleSystem::hitTest(Point /*localPoint*/, bool /*forTouch*/) { return nullptr; }

void ParticleSystem::render(RenderSupport& support, double parentAlpha) {
    const Rect centered{-texture_->width() / 2, -texture_->height() / 2, texture_->width(), texture_->height()};
    for (int i = 0; i < numParticles_; ++i) {
        const ParticleBase& particle = particleAt(i);
        // One turned and scaled axis gives the whole matrix, as the other is perpendicular to it.
        // Scale 2 without rotation gives (2, 0) and (0, 2).
        const Point axis = Point{particle.scale, 0}.rotated(particle.rotation);
        support.pushMatrix();
        support.prependMatrix({axis.x, axis.y, -axis.y, axis.x, particle.x, particle.y});
        support.drawTexture(*texture_, centered, particle.color, parentAlpha * alpha() * particle.alpha);
        support.popMatrix();
    }
}

std::unique_ptr<ParticleBase> ParticleSystem::createParticle() const { return std::make_unique<ParticleBase>(); }

void ParticleSystem::raiseCapacity(int byAmount) {
    // With 128 of 200 records built, asking for 128 more adds 72. When full, it adds none.
    for (int left = std::min(byAmount, maxCapacity_ - capacity()); left > 0; --left)
        particles_.push_back(createParticle());
}

} // namespace platform
