#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/Texture.h"

#include <limits>
#include <memory>
#include <vector>

namespace platform {

/// What the batch needs to know of a particle. An emitter derives its own record from it.
struct ParticleBase {
    virtual ~ParticleBase() = default;

    double x = 0;
    double y = 0;
    double scale = 1;
    double rotation = 0;
    Color color = COLOR_WHITE;
    double alpha = 1;
    double currentTime = 0;
    double totalTime = 1;
};

/// The storage, emission state and additive drawing of particles; a subclass emits and moves them. Each live particle
/// is drawn straight from its record, centred on its position. The bounds are a point, and it is never hit.
class ParticleSystem : public DisplayObject {
public:
    static constexpr int MAX_CAPACITY = 8192;
    /// As an emission time: without end.
    static constexpr double ENDLESS = std::numeric_limits<double>::max();

    struct Params {
        Ref<Texture> texture;
        double emissionRate = 0; ///< Particles a second.
        int initialCapacity = 128;
        int maxCapacity = MAX_CAPACITY;
    };

    /// Throws ArgumentError for a null texture.
    explicit ParticleSystem(const Params& params);

    /// Sets the emission time, unless the emission rate is 0.
    virtual void start(double duration = ENDLESS);
    virtual void stop(bool clearParticles = false);
    void clear() { numParticles_ = 0; }

    [[nodiscard]] const Ref<Texture>& texture() const { return texture_; }
    [[nodiscard]] double emissionRate() const { return emissionRate_; }
    void setEmissionRate(double rate) { emissionRate_ = rate; }
    [[nodiscard]] double emissionTime() const { return emissionTime_; }
    [[nodiscard]] int numParticles() const { return numParticles_; }
    [[nodiscard]] int capacity() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] int maxCapacity() const { return maxCapacity_; }
    [[nodiscard]] const ParticleBase& particleAt(int index) const;

    [[nodiscard]] Rect getBounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] DisplayObject* hitTest(Point localPoint, bool forTouch = false) override;
    void render(RenderSupport& support, double parentAlpha) override;

protected:
    /// Builds the initial capacity.
    void construct() override;
    void onDispose() override;

    [[nodiscard]] virtual std::unique_ptr<ParticleBase> createParticle() const;
    /// Builds more records, never beyond the maximum.
    void raiseCapacity(int byAmount);

    std::vector<std::unique_ptr<ParticleBase>> particles_; ///< The live ones come first.
    int numParticles_ = 0;
    double emissionRate_;
    double emissionTime_ = 0; ///< Seconds left.
    double frameTime_ = 0;    ///< Time not yet turned into particles.
    Point emitterPosition_;

private:
    Ref<Texture> texture_;
    int initialCapacity_;
    int maxCapacity_;
};

} // namespace platform
