#pragma once

#include "platform/display/Image.h"

#include <vector>

namespace platform {

/// An image that runs through frames while it is on a stage, in the rectangle of the first. It dispatches
/// Event::COMPLETE each time the last frame has had its time.
class MovieClip : public Image {
public:
    /// Playing and looping at first. Throws ArgumentError without frames, or for a rate that is not positive.
    explicit MovieClip(std::vector<Ref<Texture>> frames, double fps = 12);

    [[nodiscard]] int numFrames() const { return static_cast<int>(frames_.size()); }
    [[nodiscard]] int currentFrame() const { return currentFrame_; }
    [[nodiscard]] bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] bool isPlaying() const { return playing_ && !finished_; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    /// Pauses on the first frame.
    void stop();
    void advanceTime(double passedTime);

protected:
    void construct() override;

private:
    void onEnterFrame(EnterFrameEvent& event);
    void showFrame(int frame);

    std::vector<Ref<Texture>> frames_;
    double fps_;
    double time_ = 0;
    int currentFrame_ = 0;
    bool loop_ = true;
    bool playing_ = true;
    bool finished_ = false;
};

} // namespace platform
