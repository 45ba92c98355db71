#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/Geometry3D.h"

namespace platform {

/// The root of a display list. A touch that meets nothing else goes to the stage itself.
class Stage final : public DisplayObjectContainer {
public:
    Stage(int width, int height);

    [[nodiscard]] int stageWidth() const { return width_; }
    [[nodiscard]] int stageHeight() const { return height_; }
    /// What shows where nothing is drawn.
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    /// The eye that sees 3D containers, in front of the stage's centre; in `space`'s coordinates when one is given.
    [[nodiscard]] Point3D getCameraPosition(const DisplayObject* space = nullptr) const;

    /// Sends the enter-frame event.
    void advanceTime(double passedTime);

    [[nodiscard]] DisplayObject* hitTest(Point localPoint, bool forTouch = false) override;

private:
    int width_;
    int height_;
    Color color_ = COLOR_WHITE;
};

} // namespace platform
