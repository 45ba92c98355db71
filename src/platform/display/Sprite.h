#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

struct RecordedQuad;

/// The everyday container. It can clip its children and cache their drawing.
class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    /// In the sprite's own coordinates. Nothing outside is drawn, hit or measured. A turned sprite is drawn within the
    /// upright box around it.
    [[nodiscard]] const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(const std::optional<Rect>& rect) { clipRect_ = rect; }

    /// From its next drawing on, the children are drawn as they were then, from one cached batch. Call it again after
    /// changing them. Bounds and touches still follow the live children.
    void flatten();
    void unflatten();
    [[nodiscard]] bool isFlattened() const { return flattening_ != Flattening::OFF; }

    [[nodiscard]] Rect getBounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] DisplayObject* hitTest(Point localPoint, bool forTouch = false) override;
    void render(RenderSupport& support, double parentAlpha) override;

protected:
    void onDispose() override;

private:
    enum class Flattening : std::uint8_t { OFF, REQUESTED, CACHED, UNCACHEABLE };

    void cacheChildren(RenderSupport& support);

    std::optional<Rect> clipRect_;
    Flattening flattening_ = Flattening::OFF;
    std::vector<RecordedQuad> cachedQuads_;
};

} // namespace platform
