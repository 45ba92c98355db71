#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class TextField;

/// A small box with the frames drawn a second, the memory in use and the draw calls of a frame.
class StatsDisplay final : public Sprite {
public:
    void countFrame(int drawCount);

protected:
    void construct() override;

private:
    void show(double framesPerSecond, int drawCount);

    Ref<TextField> values_;
    double periodStart_ = 0;
    int frames_ = 0;
};

} // namespace platform
