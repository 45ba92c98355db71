#pragma once

#include "sport/Prelude.h"

namespace sport {

/// A sprite that is touched and measured by one rectangle of its own coordinates, whatever it shows.
class ControlButtonSprite : public Sprite {
public:
    explicit ControlButtonSprite(const Rect& hitTestRect = {}) : hitTestRect_(hitTestRect) {}

    [[nodiscard]] Rect& hitTestRect() { return hitTestRect_; }

    /// The hit rectangle in every space, so that layouts read the same size inside a turned or scaled container.
    [[nodiscard]] Rect getBounds(const DisplayObject* /*targetSpace*/) const override { return hitTestRect_; }
    [[nodiscard]] DisplayObject* hitTest(Point localPoint, bool forTouch = false) override {
        return !ignoresHit(forTouch) && hitTestRect_.contains(localPoint) ? this : nullptr;
    }

private:
    Rect hitTestRect_;
};

} // namespace sport
