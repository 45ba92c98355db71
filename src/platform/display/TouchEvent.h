#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/display/Event.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

enum class TouchPhase : std::uint8_t {
    HOVER, ///< A mouse pointer with no button down.
    BEGAN,
    MOVED,
    STATIONARY, ///< Down and at rest while another touch changes.
    ENDED,
};

/// One finger, or the mouse. From BEGAN to ENDED it stays with the object it began on.
class Touch {
public:
    [[nodiscard]] std::int64_t id() const { return id_; }
    [[nodiscard]] TouchPhase phase() const { return phase_; }
    /// The position on the stage.
    [[nodiscard]] double globalX() const { return position_.x; }
    [[nodiscard]] double globalY() const { return position_.y; }
    /// Null when it is over nothing.
    [[nodiscard]] DisplayObject* target() const;

    [[nodiscard]] Point getLocation(const DisplayObject* space) const;
    /// How far it has moved since its last event.
    [[nodiscard]] Point getMovement(const DisplayObject* space) const;
    /// Whether the target is `object`, or lay inside it when the touch found it.
    [[nodiscard]] bool isTouching(const DisplayObject* object) const;

private:
    friend class TouchProcessor;

    std::int64_t id_ = 0;
    TouchPhase phase_ = TouchPhase::HOVER;
    Point position_;
    Point previousPosition_;
    std::vector<Ref<DisplayObject>> chain_; ///< The target, then its ancestors.
};

/// Bubbles from a touch's target whenever that touch changes. It lists all present touches, the changed one first.
class TouchEvent final : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::span<const Touch> touches) : Event(TOUCH, true), touches_(touches) {}

    [[nodiscard]] std::span<const Touch> touches() const { return touches_; }
    /// The first touch on or inside `target`, in the given phase if one is given; null when there is none.
    [[nodiscard]] const Touch* getTouch(const DisplayObject* target,
                                        std::optional<TouchPhase> phase = std::nullopt) const;
    /// Whether a touch that has not ended is on or inside `target`.
    [[nodiscard]] bool interactsWith(const DisplayObject* target) const;

private:
    std::span<const Touch> touches_;
};

} // namespace platform
