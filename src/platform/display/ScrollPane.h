#pragma once

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

#include <cstddef>

namespace platform {

class Quad;
class TouchEvent;

/// A view onto a column of rows of one height, taller than the view. A touch, or the mouse, that drags it moves the
/// rows along, and when it lets go they settle on the nearest whole row, so that at rest no row shows cut at either
/// edge. A thin bar at the right edge tells where the view lies, whenever there is more than it holds.
class ScrollPane final : public Sprite {
public:
    static constexpr double BAR_WIDTH = 3;

    struct Params {
        double width = 100;
        double height = 100;
        /// The height of one row.
        double step = 20;
        Color barColor = 0x9A93A8;
    };

    /// A touch has become a drag: what began under it must not take it as a tap.
    Signal<> onDragStart_Sig;

    explicit ScrollPane(Params params);

    /// What scrolls: row k lies at k x step from its top.
    [[nodiscard]] Sprite& content() const { return *content_; }

    [[nodiscard]] double step() const { return params_.step; }
    void setStep(double step);
    [[nodiscard]] std::size_t rows() const { return rows_; }
    /// The view keeps its first row, or the nearest that still fills it.
    void setRows(std::size_t rows);
    /// How many whole rows the view holds, and at least one.
    [[nodiscard]] std::size_t visibleRows() const;

    [[nodiscard]] std::size_t firstRow() const { return firstRow_; }
    /// Beyond the last possible first row, that one.
    void setFirstRow(std::size_t row);
    [[nodiscard]] std::size_t lastFirstRow() const;
    [[nodiscard]] bool atEnd() const { return firstRow_ == lastFirstRow(); }
    void scrollToEnd() { setFirstRow(lastFirstRow()); }

    [[nodiscard]] bool isDragging() const { return dragging_; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    /// A disabled pane keeps its place and takes no drags; a drag under way ends where it is.
    void setEnabled(bool enabled);

protected:
    void construct() override;

private:
    void onTouch(TouchEvent& event);
    void onRemovedFromStage(Event& event);
    /// The whole rows' height, where the rows show.
    [[nodiscard]] double viewHeight() const;
    void fitView();
    /// Ends a drag, on the nearest whole row.
    void settle();
    /// Moves the rows so that this many points of them lie above the view.
    void showOffset(double offset);

    Params params_;
    Ref<Quad> touchArea_;
    Ref<Sprite> content_;
    Ref<Quad> bar_;
    std::size_t rows_ = 0;
    std::size_t firstRow_ = 0;
    double offset_ = 0;
    bool enabled_ = true;
    std::int64_t touchID_ = -1;
    double touchStartY_ = 0;
    double offsetAtTouch_ = 0;
    bool dragging_ = false;
};

} // namespace platform
