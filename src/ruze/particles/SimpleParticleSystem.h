#pragma once

#include "platform/framework/Target.h"
#include "ruze/particles/Particle.h"

#include <optional>
#include <string>
#include <vector>

namespace ruze {

/// Emits particles from moving objects, in turn, and draws them additively in one batch. It runs on the display clock,
/// so neither a pause nor the simulation speed affects it. It dispatches Event::COMPLETE when the emission is over and
/// the last particle has died.
class SimpleParticleSystem : public platform::ParticleSystem, public platform::IAnimatable {
public:
    using Presets = std::optional<std::vector<std::string>>;

    struct Params {
        platform::Ref<platform::Texture> texture;
        double emissionRate = 0; ///< Particles a second.
        int initialCapacity = 128;
        int maxCapacity = MAX_CAPACITY;
        /// Both are without effect: particles are always added to what lies behind them.
        std::string blendFactorSource{};
        std::string blendFactorDest{};
    };

    // A variance spreads its value evenly to both sides. Speeds are per second and angles in radians, clockwise.
    double speed = 0;
    double speedVariance = 0;
    double emitAngle = 0;
    double emitAngleVariance = 0;
    double gravityX = 0;
    double gravityY = 0;
    double lifespanVariance = 0;
    /// A particle's start and end scales are raised to 0.1 when they come out lower.
    double startScale = 1;
    double startScaleVariance = 0;
    double endScale = 1;
    double endScaleVariance = 0;
    double startRotation = 0;
    double startRotationVariance = 0;
    double endRotation = 0;
    double endRotationVariance = 0;
    double startAlpha = 1;
    double endAlpha = 0;
    /// Freezes the particles, the emission and its time.
    bool paused = false;

    explicit SimpleParticleSystem(const Params& params);

    /// In seconds; at least 0.01.
    [[nodiscard]] double lifespan() const { return lifespan_; }
    void setLifespan(double seconds);

    /// Answers false for none. The emitter is only watched, and drops out when it ends.
    bool addEmitter(platform::Target emitter);
    /// Removing what is absent is harmless.
    void removeEmitter(const platform::Target& emitter);

    /// The graphics presets under which new particles are emitted; none for all.
    void setGraphicSettingsRequirements(Presets supportedSettings);
    [[nodiscard]] const Presets& supportedSettings() const { return supportedSettings_; }
    /// Whether the present preset is one of them.
    [[nodiscard]] bool enabled() const { return enabled_; }

    void start(double duration = ENDLESS) override;
    /// Particles that are not cleared stay where they are.
    void stop(bool clearParticles = false) override;
    void advanceTime(double passedTime) override;

protected:
    [[nodiscard]] std::unique_ptr<platform::ParticleBase> createParticle() const override;
    virtual void initParticle(Particle& particle);
    virtual void advanceParticle(Particle& particle, double passedTime);
    void onDispose() override;

private:
    [[nodiscard]] Particle& record(int index);
    void ageParticles(double passedTime);
    void emitDueParticles(double passedTime);
    void emitParticle();
    /// Null when there is none.
    [[nodiscard]] const platform::Target* nextEmitter();
    void checkGraphicSettings();

    std::vector<platform::Target> emitters_;
    std::size_t nextEmitterIndex_ = 0;
    Presets supportedSettings_;
    double lifespan_ = 1;
    bool enabled_ = true;
};

} // namespace ruze
