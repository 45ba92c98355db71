#pragma once

#include "platform/display/TouchEvent.h"

#include <cstdint>
#include <vector>

namespace platform {

class Stage;

/// Turns the fingers and the mouse on one stage into touch events.
class TouchProcessor {
public:
    explicit TouchProcessor(Ref<Stage> stage);
    ~TouchProcessor();

    /// Dispatches the change at once. A move or an end of a touch that is not down is ignored.
    void process(std::int64_t id, TouchPhase phase, Point position);
    /// Whether objects have moved under, or away from, a resting pointer.
    [[nodiscard]] bool hoverIsStale() const;
    /// Finds the resting pointer's target anew.
    void refreshHover();
    /// The pointer has left.
    void endHover();
    /// Ends every touch where it is.
    void endTouches();

    [[nodiscard]] bool isDown(std::int64_t id) const;

private:
    using Chain = std::vector<Ref<DisplayObject>>;

    [[nodiscard]] Chain chainAt(Point position) const;
    void dispatch(const Touch& changed, const Chain& leftBehind);

    Ref<Stage> stage_;
    std::vector<Touch> touches_;
};

} // namespace platform
