#include "platform/display/ScrollPane.h"

#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// How far a touch must move before it drags rather than taps.
constexpr double DRAG_DISTANCE = 8;
/// The bar never shrinks below this, so that it stays easy to see.
constexpr double MIN_BAR_HEIGHT = 12;
/// Keeps a view that exactly holds its rows from losing one to a rounding error.
constexpr double FIT_TOLERANCE = 1e-6;

} // namespace

ScrollPane::ScrollPane(Params params) : params_(params) {}

void ScrollPane::construct() {
    Sprite::construct();
    // Invisible, so that a drag may begin between or below the rows too.
    touchArea_ = addChild(make<Quad>(params_.width, params_.height));
    touchArea_->setAlpha(0);
    content_ = addChild(make<Sprite>());
    bar_ = addChild(make<Quad>(BAR_WIDTH, params_.height, params_.barColor));
    bar_->setX(params_.width - BAR_WIDTH);
    bar_->setTouchable(false);
    addEventListener(TouchEvent::TOUCH, this, &ScrollPane::onTouch);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &ScrollPane::onRemovedFromStage);
    fitView();
}

double ScrollPane::viewHeight() const {
    return std::min(params_.height, static_cast<double>(visibleRows()) * params_.step);
}

void ScrollPane::fitView() {
    // Down to whole rows, so that nothing of the row below the last whole one shows at rest.
    setClipRect(Rect{0, 0, params_.width, viewHeight()});
    setFirstRow(firstRow_);
}

void ScrollPane::setStep(double step) {
    if (step == params_.step || !(step > 0)) return;
    params_.step = step;
    if (content_) fitView();
}

void ScrollPane::setRows(std::size_t rows) {
    rows_ = rows;
    if (content_) setFirstRow(firstRow_);
}

std::size_t ScrollPane::visibleRows() const {
    // A view lower than a row still shows one, cut, rather than none.
    return static_cast<std::size_t>(std::max(1.0, std::floor(params_.height / params_.step + FIT_TOLERANCE)));
}

std::size_t ScrollPane::lastFirstRow() const { return rows_ > visibleRows() ? rows_ - visibleRows() : 0; }

void ScrollPane::setFirstRow(std::size_t row) {
    firstRow_ = std::min(row, lastFirstRow());
    if (content_ && !dragging_) showOffset(static_cast<double>(firstRow_) * params_.step);
}

void ScrollPane::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) settle();
}

void ScrollPane::onTouch(TouchEvent& event) {
    if (!enabled_) return;
    if (touchID_ < 0) {
        const Touch* began = event.getTouch(this, TouchPhase::BEGAN);
        if (!began) return;
        touchID_ = began->id();
        touchStartY_ = began->getLocation(this).y;
        offsetAtTouch_ = offset_;
    }
    const auto touch = std::ranges::find(event.touches(), touchID_, &Touch::id);
    if (touch == event.touches().end()) return;
    const double moved = touch->getLocation(this).y - touchStartY_;
    if (!dragging_ && lastFirstRow() > 0 && std::abs(moved) >= DRAG_DISTANCE) {
        dragging_ = true;
        onDragStart_Sig.dispatch();
    }
    if (dragging_) showOffset(offsetAtTouch_ - moved);
    if (touch->phase() == TouchPhase::ENDED) settle();
}

void ScrollPane::onRemovedFromStage(Event& /*event*/) { settle(); }

void ScrollPane::settle() {
    touchID_ = -1;
    if (!dragging_) return;
    dragging_ = false;
    setFirstRow(static_cast<std::size_t>(std::lround(offset_ / params_.step)));
}

void ScrollPane::showOffset(double offset) {
    const double maxOffset = static_cast<double>(lastFirstRow()) * params_.step;
    offset_ = std::clamp(offset, 0.0, maxOffset);
    content_->setY(-offset_);

    bar_->setVisible(maxOffset > 0);
    if (maxOffset <= 0) return;
    const double shown = std::min(1.0, static_cast<double>(visibleRows()) / static_cast<double>(rows_));
    const double track = viewHeight();
    const double barHeight = std::max(MIN_BAR_HEIGHT, track * shown);
    bar_->setSize(BAR_WIDTH, barHeight);
    bar_->setY((track - barHeight) * offset_ / maxOffset);
}

} // namespace platform
