/*
 * Lays a stage and a native stage over one viewport, sends each touch to one of them and draws
 * both. The window size fixes the viewport, from which pixel conversion, frames and captures all
 * take their size. Touches arrive in stage points and are converted once more for the native
 * stage, which is tried first. Only drawing needs the renderer.
 */
#include "platform/display/Display.h"

#include "platform/core/ClassState.h"
#include "platform/core/Error.h"
#include "platform/display/StatsDisplay.h"
#include "platform/display/TouchProcessor.h"
#include "platform/render/Renderer.h"
#include "platform/render/TexturePage.h"

#include <cmath>

namespace platform {

namespace {

struct CurrentDisplay {
    Weak<Display> display;
};

/// A stage is a whole number of points wide, so it may miss its window's shape by a little. That is stretched away.
constexpr double MAX_STRETCH_POINTS = 1;

Point sizeOf(const Stage& stage) {
    return {static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

// Dividing the size by the scale makes the pass span fewer points: at scale 2, a stage of 853 by
// 480 shows its first 426.5 by 240 points, twice as large. A hidden or empty stage costs no pass.
void drawStage(Renderer& renderer, const RenderTarget& target, Stage& stage, double scale = 1) {
    if (!stage.visible() || stage.numChildren() == 0) return;
    stage.renderWithEffects(renderer.beginPass(target, sizeOf(stage) / scale, stage.getCameraPosition()), 1);
    renderer.endPass();
}

} // namespace

Display::Display(const Params& params)
    : stage_(make<Stage>(params.stageWidth, params.stageHeight)),
      nativeStage_(make<Stage>(params.nativeWidth, params.nativeHeight)),
      touches_(std::make_unique<TouchProcessor>(stage_)),
      nativeTouches_(std::make_unique<TouchProcessor>(nativeStage_)),
      renderer_(params.gpu ? std::make_unique<Renderer>() : nullptr) {
    setWindowSize(params.nativeWidth, params.nativeHeight);
}

// Defined here because the header only declares TouchProcessor and Renderer, and unique_ptr needs
// the whole types to delete them.
Display::~Display() = default;

void Display::construct() {
    Object::construct();
    classState<CurrentDisplay>().display = this;
}

// The renderer goes after both stages, so that it still exists while they are disposed.
void Display::onDispose() {
    nativeStage_->dispose();
    stage_->dispose();
    stats_.reset();
    renderer_.reset();
    Object::onDispose();
}

Display* Display::current() { return classState<CurrentDisplay>().display; }

// For a stage of 853 by 480, a window of 1000 by 480 gives scale 1, a viewport 853 wide and bars
// of 73 and 74 pixels. A window of 1280 by 720 gives scale 1.5 with a third of a point to spare in
// width, so the viewport takes all 1280. Sizes below 1 are raised to keep the scale above zero.
void Display::setWindowSize(int width, int height) {
    windowWidth_ = std::max(width, 1);
    windowHeight_ = std::max(height, 1);
    const Point size = sizeOf(*stage_);
    const double scale = std::min(windowWidth_ / size.x, windowHeight_ / size.y);
    const auto fit = [scale](double points, double pixels) {
        return pixels / scale - points <= MAX_STRETCH_POINTS ? pixels : std::max(std::round(points * scale), 1.0);
    };
    const Point fitted{fit(size.x, windowWidth_), fit(size.y, windowHeight_)};
    viewport_ = {std::floor((windowWidth_ - fitted.x) / 2), std::floor((windowHeight_ - fitted.y) / 2), fitted.x,
                 fitted.y};
}

double Display::contentScaleFactor() const { return viewport_.height / stage_->stageHeight(); }

// Each axis has its own ratio, which undoes the slight stretch. A pixel in a black bar gives a
// point outside the stage.
Point Display::toStage(Point windowPixel) const {
    return {(windowPixel.x - viewport_.x) * stage_->stageWidth() / viewport_.width,
            (windowPixel.y - viewport_.y) * stage_->stageHeight() / viewport_.height};
}

Point Display::toNative(Point stagePoint) const {
    return {stagePoint.x * nativeStage_->stageWidth() / stage_->stageWidth(),
            stagePoint.y * nativeStage_->stageHeight() / stage_->stageHeight()};
}

void Display::touch(std::int64_t id, TouchPhase phase, Point stagePoint, bool isMouse) {
    cursor_ = Cursor::ARROW;
    const Point nativePoint = toNative(stagePoint);
    // A touch that is down stays with the stage where it began. Otherwise the hit test chooses,
    // and hitting the bare native stage counts as a miss.
    bool native = nativeTouches_->isDown(id);
    if (!native && !touches_->isDown(id)) {
        const DisplayObject* target = nativeStage_->hitTest(nativePoint, true);
        native = target && target != nativeStage_.get();
        // The pointer hovers on one stage at a time, so the stage that does not get this event
        // ends its hover.
        if (isMouse || phase == TouchPhase::HOVER) (native ? touches_ : nativeTouches_)->endHover();
    }
    (native ? nativeTouches_ : touches_)->process(id, phase, native ? nativePoint : stagePoint);
    if (isMouse && phase == TouchPhase::ENDED) touch(id, TouchPhase::HOVER, stagePoint, true);
}

void Display::endHover() {
    cursor_ = Cursor::ARROW;
    nativeTouches_->endHover();
    touches_->endHover();
}

void Display::endTouches() {
    nativeTouches_->endTouches();
    touches_->endTouches();
    cursor_ = Cursor::ARROW;
}

void Display::advanceTime(double passedTime) {
    for (TouchProcessor* processor : {nativeTouches_.get(), touches_.get()}) {
        // The arrow returns only when a hover is refreshed; otherwise the pointer set since the
        // last touch event stays.
        if (!processor->hoverIsStale()) continue;
        cursor_ = Cursor::ARROW;
        processor->refreshHover();
    }
    stage_->advanceTime(passedTime);
    nativeStage_->advanceTime(passedTime);
}

Renderer& Display::renderer() const {
    if (!renderer_) throw Error("There is no GPU context");
    return *renderer_;
}

void Display::render() {
    if (!renderer_) return;
    const Rect window{0, 0, static_cast<double>(windowWidth_), static_cast<double>(windowHeight_)};
    if (viewport_ != window) renderer_->clear(RenderTarget::window(window, windowHeight_), COLOR_BLACK, 1);

    const RenderTarget target = RenderTarget::window(viewport_, windowHeight_);
    renderer_->resetDrawCount();
    renderer_->clear(target, stage_->color(), 1);
    drawStage(*renderer_, target, *stage_);
    drawStage(*renderer_, target, *nativeStage_);
    drawCount_ = renderer_->drawCount();
    if (stats_) stats_->countFrame(drawCount_);
}

Bitmap Display::capture(const CaptureOptions& options) {
    Renderer& gpu = renderer();
    TexturePage page(backBufferWidth(), backBufferHeight());
    const RenderTarget target = RenderTarget::of(page);
    gpu.resetDrawCount();
    gpu.clear(target, stage_->color(), options.transparent ? 0 : 1);
    drawStage(gpu, target, *stage_, options.scale);
    if (options.nativeStage) drawStage(gpu, target, *nativeStage_, options.scale);
    drawCount_ = gpu.drawCount();
    return gpu.read(target, options.transparent);
}

bool Display::showStats() const { return stats_ != nullptr; }

void Display::setShowStats(bool show) {
    // The old box goes first, so switching on twice leaves one new box, above whatever was added
    // in between.
    disposeAndReset(stats_);
    if (show) stats_ = stage_->addChild(make<StatsDisplay>());
}

} // namespace platform
