#pragma once

#include "platform/framework/SpriteObject.h"
#include "ruze/particles/SimpleParticleSystem.h"

namespace ruze {

/// A particle system as an object of a level.
class SimpleParticlesObject : public platform::SpriteObject {
public:
    SimpleParticlesObject(std::string name, const SimpleParticleSystem::Params& system,
                          const platform::ObjectParams& params = {});

    /// Still there, inert, after the object has been destroyed.
    [[nodiscard]] SimpleParticleSystem& particleSys() const { return *particleSys_; }

protected:
    void handleArtReady(platform::Art& art) override;
    void onDispose() override;

private:
    platform::Ref<SimpleParticleSystem> particleSys_;
};

} // namespace ruze
