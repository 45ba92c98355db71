/*
 * Builds short-lived effects that remove themselves: the base constructor shows an animation
 * sequence and listens for its end, which marks the effect to be killed. The subclasses differ in
 * the animation they name and in where the sequence comes from. Hit, bounce and jump effects clone
 * one that is kept per class, while the kick effects build a new one each time.
 */
#include "sport/objects/OneShotEffects.h"

#include "platform/display/AnimationSequence.h"
#include "ruze/assets/AAssets.h"

namespace sport {
namespace {

using platform::AnimationSequence;
using platform::ObjectParams;

constexpr double FRAMES_PER_SECOND = 60;

Ref<AnimationSequence> createSequence(const char* animation) {
    return make<AnimationSequence>(AnimationSequence::Params{
        .atlas = ruze::AAssets::getAtlas("atlas"), .animations = {animation}, .fps = FRAMES_PER_SECOND});
}

/// A match makes these effects by the hundred, so each class searches the atlas only once.
template <class Effect>
Ref<AnimationSequence> cloneSharedSequence(const char* animation) {
    // Being local to the template, this type differs for each Effect, so each class has its own
    // slot and HitEffect cannot pick up the sequence of BounceEffect.
    struct Shared {
        Ref<AnimationSequence> sequence;
    };
    Ref<AnimationSequence>& sequence = classState<Shared>().sequence;
    if (!sequence) sequence = createSequence(animation);
    // The kept sequence is only a pattern: each effect plays its own clone.
    return sequence->clone();
}

} // namespace

OneShotEffect::OneShotEffect(std::string name, const ObjectParams& params, const Ref<AnimationSequence>& sequence)
    : SpriteObject(std::move(name), params) {
    setRegistration(platform::Registration::CENTER);
    setView(sequence);
    sequence->onAnimationComplete_Sig.addOnce(this, &OneShotEffect::onAnimComplete);
}

HitEffect::HitEffect(std::string name, const ObjectParams& params)
    : OneShotEffect(std::move(name), params, cloneSharedSequence<HitEffect>("Player_Hit")) {}

BounceEffect::BounceEffect(std::string name, const ObjectParams& params)
    : OneShotEffect(std::move(name), params, cloneSharedSequence<BounceEffect>("Ball_Bounce")) {}

JumpEffect::JumpEffect(std::string name, const ObjectParams& params)
    : OneShotEffect(std::move(name), params, cloneSharedSequence<JumpEffect>("Smoke_Jump")) {}

KickEffect::KickEffect(std::string name, const ObjectParams& params)
    : OneShotEffect(std::move(name), params, createSequence("Player_Kick")) {}

InvertedKickEffect::InvertedKickEffect(std::string name, const ObjectParams& params)
    : KickEffect(std::move(name), params) {
    view()->setScaleY(-1);
}

} // namespace sport
