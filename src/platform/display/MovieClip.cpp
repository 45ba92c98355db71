/*
 * Adds up the time from enter-frame events and turns it into a frame index, which picks the
 * texture to show.
 */
#include "platform/display/MovieClip.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"

namespace platform {

MovieClip::MovieClip(std::vector<Ref<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps) {
    // Written this way round so that NaN is refused too.
    if (!(fps > 0)) throw ArgumentError("A clip's frame rate must be positive");
}

void MovieClip::construct() {
    Image::construct();
    addEventListener(Event::ENTER_FRAME, this, &MovieClip::onEnterFrame);
}

void MovieClip::stop() {
    playing_ = false;
    finished_ = false;
    time_ = 0;
    showFrame(0);
}

void MovieClip::advanceTime(double passedTime) {
    if (!isPlaying()) return;
    time_ += passedTime;
    const int frame = toInt((time_ + TIME_TOLERANCE) * fps_);
    if (frame < numFrames()) return showFrame(frame);

    const int runs = frame / numFrames();
    // Keeps the remainder: 4 frames at 12 a second, at 0.35 s, reach frame 4, so 0.333 s is taken
    // off and frame 0 shows.
    time_ -= runs * numFrames() / fps_;
    finished_ = !loop_;
    showFrame(loop_ ? frame % numFrames() : numFrames() - 1);
    // Sent last, and once however many runs the step covered.
    dispatchEventWith(Event::COMPLETE);
}

void MovieClip::onEnterFrame(EnterFrameEvent& event) { advanceTime(event.passedTime()); }

void MovieClip::showFrame(int frame) {
    currentFrame_ = frame;
    setTexture(frames_.at(static_cast<std::size_t>(frame)));
}

} // namespace platform
