/*
 * Simulates particles in a reused array whose first numParticles_ records are alive. Each
 * advanceTime ages those first, swapping the dead behind the living, and then emits new ones at
 * the emitters in turn while emission time is left. start and stop put the system on the display
 * clock and take it off. frameTime_ carries the unused part of an emission period from one call to
 * the next.
 */
#include "ruze/particles/SimpleParticleSystem.h"

#include "platform/core/Random.h"
#include "ruze/Prelude.h"
#include "ruze/QelEngine.h"

namespace ruze {
namespace {

constexpr double MIN_LIFESPAN = 0.01;
constexpr double MIN_SCALE = 0.1;

// Value 10 with variance 2 gives 8 to 12; a draw of 0.25 gives 9.
double spread(double value, double variance) {
    return variance == 0 ? value : value + variance * (platform::Random::next() * 2 - 1);
}

} // namespace

SimpleParticleSystem::SimpleParticleSystem(const Params& params)
    : ParticleSystem({.texture = params.texture,
                      .emissionRate = params.emissionRate,
                      .initialCapacity = params.initialCapacity,
                      .maxCapacity = params.maxCapacity}) {}

// Only the middle value is kept above zero: lifespanVariance can still draw a life of zero or
// less, which initParticle handles.
void SimpleParticleSystem::setLifespan(double seconds) { lifespan_ = std::max(seconds, MIN_LIFESPAN); }

bool SimpleParticleSystem::addEmitter(platform::Target emitter) {
    if (!emitter || isDisposed()) return false;
    emitters_.push_back(std::move(emitter));
    return true;
}

void SimpleParticleSystem::removeEmitter(const platform::Target& emitter) {
    // Only the first match goes, so an emitter added twice stays in once.
    const auto found = std::ranges::find(emitters_, emitter.object(), &platform::Target::object);
    if (found != emitters_.end()) emitters_.erase(found);
}

void SimpleParticleSystem::setGraphicSettingsRequirements(Presets supportedSettings) {
    supportedSettings_ = std::move(supportedSettings);
    auto& presetChanged = QelEngine::instance().onGraphicSettingsChanged_Sig;
    if (supportedSettings_)
        presetChanged.add(this, &SimpleParticleSystem::checkGraphicSettings);
    else
        presetChanged.remove(this, &SimpleParticleSystem::checkGraphicSettings);
    // The signal tells only of later changes, so the present preset is checked at once. An empty
    // list differs from none: no preset matches it, and emission is off.
    checkGraphicSettings();
}

void SimpleParticleSystem::checkGraphicSettings() {
    enabled_ =
        !supportedSettings_ || std::ranges::count(*supportedSettings_, QelEngine::instance().graphicSettings()) > 0;
}

void SimpleParticleSystem::start(double duration) {
    displayClock().add(this);
    ParticleSystem::start(duration);
}

void SimpleParticleSystem::stop(bool clearParticles) {
    displayClock().remove(this);
    ParticleSystem::stop(clearParticles);
}

void SimpleParticleSystem::advanceTime(double passedTime) {
    if (paused) return;
    ageParticles(passedTime);
    if (emissionTime_ <= 0) return;
    // An unsupported preset holds back new particles only; the living ones still age and the
    // emission time still runs down.
    if (enabled_) emitDueParticles(passedTime);
    // Ends at exactly 0, which ageParticles compares with before it sends COMPLETE.
    if (emissionTime_ != ENDLESS) emissionTime_ = std::max(emissionTime_ - passedTime, 0.0);
}

void SimpleParticleSystem::ageParticles(double passedTime) {
    const bool hadParticles = numParticles_ > 0;
    for (int i = 0; i < numParticles_;) {
        Particle& particle = record(i);
        if (particle.currentTime < particle.totalTime) {
            advanceParticle(particle, passedTime);
            ++i;
        } else {
            // The last living record takes this place and has not been aged yet, so i stays. The
            // dead record is kept behind the living for the next emission.
            std::swap(particles_[i], particles_[--numParticles_]);
        }
    }
    // hadParticles limits the event to the call in which the last particle goes, so later empty
    // calls do not repeat it.
    if (hadParticles && numParticles_ == 0 && emissionTime_ == 0) dispatchEventWith(Event::COMPLETE);
}

// At 10 a second, a step of 0.25 from frameTime_ 0 emits at 0.25, 0.15 and 0.05 and leaves -0.05,
// so the next particle is due 0.05 seconds later.
void SimpleParticleSystem::emitDueParticles(double passedTime) {
    if (!(emissionRate_ > 0)) return;
    const double period = 1 / emissionRate_;
    // A particle that cannot be emitted is skipped, so no burst follows when there is room again.
    for (frameTime_ += passedTime; frameTime_ > 0; frameTime_ -= period)
        if (numParticles_ < maxCapacity()) emitParticle();
}

void SimpleParticleSystem::emitParticle() {
    const platform::Target* emitter = nextEmitter();
    if (!emitter) return;
    // Room is made before the record at numParticles_ is used; the lower limit of 1 keeps the
    // argument from being 0 at capacity 0.
    if (numParticles_ == capacity()) raiseCapacity(std::max(capacity(), 1));
    emitterPosition_ = emitter->position();

    Particle& particle = record(numParticles_);
    initParticle(particle);
    // The count is not raised, so the record stays free and the next emission takes it.
    if (particle.totalTime <= 0) return;
    // frameTime_ is the time since this particle was due. Moving it that far spreads the particles
    // of one long step out instead of stacking them at the emitter.
    advanceParticle(particle, frameTime_);
    ++numParticles_;
}

// Emitters that have ended are erased when their turn comes, and the index then already points at
// the next one. With A, B and C, where B has ended, the turns are A, C, A.
const platform::Target* SimpleParticleSystem::nextEmitter() {
    while (!emitters_.empty()) {
        if (nextEmitterIndex_ >= emitters_.size()) nextEmitterIndex_ = 0;
        if (emitters_[nextEmitterIndex_]) return &emitters_[nextEmitterIndex_++];
        emitters_.erase(emitters_.begin() + static_cast<std::ptrdiff_t>(nextEmitterIndex_));
    }
    return nullptr;
}

std::unique_ptr<platform::ParticleBase> SimpleParticleSystem::createParticle() const {
    return std::make_unique<Particle>();
}

// The cast relies on createParticle: an override must return a Particle or a type derived from it.
Particle& SimpleParticleSystem::record(int index) { return static_cast<Particle&>(*particles_[index]); }

void SimpleParticleSystem::initParticle(Particle& particle) {
    const double life = spread(lifespan_, lifespanVariance);
    particle.currentTime = 0;
    particle.totalTime = std::max(life, 0.0);
    // Leaves before the divisions by life below.
    if (life <= 0) return;

    particle.x = emitterPosition_.x;
    particle.y = emitterPosition_.y;
    const double angle = spread(emitAngle, emitAngleVariance);
    const Point velocity = Point{spread(speed, speedVariance), 0}.rotated(angle);
    particle.velocityX = velocity.x;
    particle.velocityY = velocity.y;

    particle.scale = std::max(spread(startScale, startScaleVariance), MIN_SCALE);
    // Start 1 and end 0.5 over a life of 2 seconds give -0.25 per second.
    particle.scaleDelta = (std::max(spread(endScale, endScaleVariance), MIN_SCALE) - particle.scale) / life;
    particle.rotation = spread(startRotation, startRotationVariance);
    particle.rotationDelta = (spread(endRotation, endRotationVariance) - particle.rotation) / life;
    particle.alpha = startAlpha;
    particle.alphaDelta = (endAlpha - startAlpha) / life;
}

void SimpleParticleSystem::advanceParticle(Particle& particle, double passedTime) {
    // Never beyond its life, so a particle ends exactly at its end values.
    const double seconds = std::min(passedTime, particle.totalTime - particle.currentTime);
    particle.currentTime = std::min(particle.currentTime + passedTime, particle.totalTime);
    // Velocity changes before position, so gravity acts within the same step: from rest, gravity
    // 100 over 0.1 seconds gives velocity 10 and a move of 1.
    particle.velocityX += gravityX * seconds;
    particle.velocityY += gravityY * seconds;
    particle.x += particle.velocityX * seconds;
    particle.y += particle.velocityY * seconds;
    particle.scale += particle.scaleDelta * seconds;
    particle.rotation += particle.rotationDelta * seconds;
    particle.alpha += particle.alphaDelta * seconds;
}

void SimpleParticleSystem::onDispose() {
    stop(true);
    emitters_.clear();
    ParticleSystem::onDispose();
}

} // namespace ruze
