/*
 * Makes a particle system the view of a level object, keeps it from taking touches and disposes it
 * with the object. Adding emitters and starting it are left to the caller, through particleSys().
 */
#include "ruze/particles/SimpleParticlesObject.h"

#include "platform/framework/Art.h"

namespace ruze {

SimpleParticlesObject::SimpleParticlesObject(std::string name, const SimpleParticleSystem::Params& system,
                                             const platform::ObjectParams& params)
    : SpriteObject(std::move(name), params), particleSys_(platform::make<SimpleParticleSystem>(system)) {
    setView(particleSys_);
}

void SimpleParticlesObject::handleArtReady(platform::Art& art) {
    SpriteObject::handleArtReady(art);
    setTouchable(false);
    art.setTouchable(false);
}

void SimpleParticlesObject::onDispose() {
    particleSys_->dispose();
    SpriteObject::onDispose();
}

} // namespace ruze
