/*
 * Drives SimpleParticleSystem through chosen time steps and checks motion, emission, capacity and
 * completion. Three tests call advanceTime themselves, so the expected numbers follow from the
 * step sizes, while the last one lets the game's clock run. The systems come from makeSystem,
 * which adds the shared emitter at (10, 20) first and starts them before the test changes further
 * settings.
 */
#include "platform/render/Texture.h"
#include "ruze/particles/SimpleParticleSystem.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

using platform::TargetPoint;

class Particles : public support::GameTest {
protected:
    /// Started; the test advances it by hand.
    Ref<SimpleParticleSystem> makeSystem(double rate, double duration = SimpleParticleSystem::ENDLESS) {
        auto system =
            make<SimpleParticleSystem>(SimpleParticleSystem::Params{.texture = Texture::fromBitmap({4, 4, 0xFFFFFFFF}),
                                                                    .emissionRate = rate,
                                                                    .initialCapacity = 4,
                                                                    .maxCapacity = 20});
        system->addEmitter(emitter);
        system->start(duration);
        return system;
    }

    Ref<TargetPoint> emitter = make<TargetPoint>(Point{10, 20});
};

TEST_F(Particles, AParticleRunsFromItsStartValuesToItsEndValues) {
    const auto system = makeSystem(0.25);
    system->speed = 100;
    system->emitAngle = PI / 2;
    system->gravityX = 8;
    system->startScale = 0.75;
    system->endScale = 0;
    system->endRotation = 2;
    system->advanceTime(0.5);
    const platform::ParticleBase& particle = system->particleAt(0);
    // Gravity changes the velocity before the position moves: 8 * 0.5 gives a speed of 4, and 4 *
    // 0.5 moves the particle by 2, to 12. On y, 100 * 0.5 leads from 20 to 70.
    EXPECT_NEAR(particle.x, 10 + 8 * 0.5 * 0.5, 1e-9);
    EXPECT_NEAR(particle.y, 70, 1e-9);
    EXPECT_NEAR(particle.alpha, 0.5, 1e-9);

    // The step is longer than the life that remains, so the particle stops at its end values: y at
    // 120, and the scale at 0.1 although endScale is 0. The next step removes it. At a rate of
    // 0.25 a second particle is due after 4 s, later than this test runs.
    system->advanceTime(2);
    EXPECT_NEAR(particle.y, 120, 1e-9);
    EXPECT_NEAR(particle.scale, 0.1, 1e-9);
    EXPECT_NEAR(particle.rotation, 2, 1e-9);
    system->advanceTime(0.1);
    EXPECT_EQ(system->numParticles(), 0);
}

TEST_F(Particles, EmittersTakeTurnsAndMissedParticlesAreNotSavedUp) {
    const auto system = makeSystem(4);
    system->setLifespan(100);
    auto second = make<TargetPoint>(Point{99, 0});
    EXPECT_FALSE(system->addEmitter(nullptr));
    EXPECT_TRUE(system->addEmitter(second));
    system->advanceTime(1);
    ASSERT_EQ(system->numParticles(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(system->particleAt(i).x, i % 2 ? 99 : 10);
        // Within the single step the births lie 0.25 s apart, so the ages are 1, 0.75, 0.5 and
        // 0.25. These are exact in binary, which permits EXPECT_EQ.
        EXPECT_EQ(system->particleAt(i).currentTime, 1 - 0.25 * i);
    }

    system->removeEmitter(emitter);
    second->dispose();
    system->advanceTime(5);
    system->addEmitter(emitter);
    system->advanceTime(0.25);
    EXPECT_EQ(system->numParticles(), 5);
    EXPECT_EQ(system->capacity(), 8);
    // Ten seconds at 4 a second would add 40, but maxCapacity holds the count at 20. With a
    // lifespan of 100 none expires meanwhile.
    system->advanceTime(10);
    EXPECT_EQ(system->numParticles(), 20);
    EXPECT_EQ(system->capacity(), 20);
}

TEST_F(Particles, APresetStopsTheEmissionButOnlyAPauseStopsItsTime) {
    const auto system = makeSystem(4, 10);
    system->setGraphicSettingsRequirements({{"medium", "high"}});
    engine().setGraphicSettings("low");
    system->advanceTime(2);
    EXPECT_EQ(system->numParticles(), 0);

    engine().setGraphicSettings("medium");
    system->paused = true;
    system->advanceTime(2);
    // 10 - 2 = 8: the two seconds on the low preset were used up, the two paused ones were not.
    EXPECT_EQ(system->emissionTime(), 8);
    system->paused = false;
    system->advanceTime(0.25);
    EXPECT_EQ(system->numParticles(), 1);
}

TEST_F(Particles, OnTheClockItCompletesOnceOrFreezesWhenStopped) {
    const auto system = makeSystem(10, 0.5);
    int completions = 0;
    system->addEventListener(Event::COMPLETE, system.get(), [&] { ++completions; });
    seconds(1);
    // The emission ended at 0.5 s, but completion also waits for the particles born last, which
    // are still alive.
    EXPECT_EQ(completions, 0);
    seconds(2);
    EXPECT_EQ(completions, 1);

    system->start();
    seconds(0.5);
    system->stop();
    const int frozen = system->numParticles();
    seconds(2);
    EXPECT_GT(frozen, 0);
    EXPECT_EQ(system->numParticles(), frozen);
}

} // namespace
} // namespace ruze
