/*
 * Plays named frame lists from an atlas by keeping one MovieClip child and replacing it at each
 * change of animation. The frame lists are looked up once into a Reel, which clones share. The
 * pause state lives in the sequence and is handed to each new clip.
 */
#include "platform/display/AnimationSequence.h"

#include "platform/core/Error.h"
#include "platform/display/MovieClip.h"

namespace platform {

namespace {

std::shared_ptr<const AnimationSequence::Reel> loadReel(const AnimationSequence::Params& params) {
    if (!params.atlas || params.animations.empty()) throw ArgumentError("A sequence needs an atlas and an animation");
    auto reel = std::make_shared<AnimationSequence::Reel>();
    for (const std::string& name : params.animations) {
        reel->frames[name] = params.atlas->getFrames(name);
        if (reel->frames[name].empty()) throw ArgumentError("The atlas has no animation \"" + name + "\"");
    }
    // The name is not checked here; an unknown one throws from changeAnimation during construct.
    reel->first = params.firstAnimation.empty() ? params.animations.front() : params.firstAnimation;
    reel->fps = params.fps;
    reel->loop = params.loop;
    return reel;
}

} // namespace

AnimationSequence::AnimationSequence(const Params& params) : AnimationSequence(loadReel(params)) {}

AnimationSequence::AnimationSequence(std::shared_ptr<const Reel> reel) : reel_(std::move(reel)) {}

void AnimationSequence::construct() {
    // The base comes first, because changeAnimation already adds a child to this sprite.
    Sprite::construct();
    changeAnimation(reel_->first, reel_->loop);
}

// Only the reel is passed on, so the clone starts unpaused whatever the state of this sequence.
Ref<AnimationSequence> AnimationSequence::clone() const { return make<AnimationSequence>(reel_); }

void AnimationSequence::changeAnimation(const std::string& name, bool loop) {
    // Looked up before the old clip is disposed, so an unknown name leaves the present animation
    // showing.
    const auto frames = reel_->frames.find(name);
    if (frames == reel_->frames.end()) throw ArgumentError("The sequence has no animation \"" + name + "\"");
    disposeAndReset(clip_);
    current_ = name;
    clip_ = addChild(make<MovieClip>(frames->second, reel_->fps));
    clip_->setLoop(loop);
    clip_->addEventListener(Event::COMPLETE, this, &AnimationSequence::onClipComplete);
    // A sequence that was paused stays paused on the new clip.
    setPaused(paused_);
}

// The next changeAnimation disposes this clip, so fetch it again after a change.
MovieClip& AnimationSequence::currentClip() const { return *clip_; }

void AnimationSequence::setPaused(bool paused) {
    paused_ = paused;
    if (paused)
        clip_->pause();
    else
        clip_->play();
}

void AnimationSequence::onClipComplete() {
    // A copy, since a listener may change the animation.
    onAnimationComplete_Sig.dispatch(std::string(current_));
}

} // namespace platform
