/*
 * Shows frame rate, resident memory and draw calls in a small box. countFrame() counts its calls
 * until the refresh period has passed, then show() rewrites all three values and the count
 * restarts. Labels and values are two columns of one size and font, so their lines stay level.
 */
#include "platform/display/StatsDisplay.h"

#include "platform/core/Time.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace platform {

namespace {

constexpr double BOX_WIDTH = 78;
constexpr double BOX_HEIGHT = 42;
constexpr double MARGIN = 4;
constexpr double FONT_SIZE = 10;
constexpr double REFRESH_SECONDS = 0.5;

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The file's first two fields count pages. If it cannot be opened, both stay 0 and so does the
    // result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

Ref<TextField> makeColumn(std::string text, HAlign align) {
    auto column = make<TextField>(TextField::Params{.width = BOX_WIDTH - 2 * MARGIN,
                                                    .height = BOX_HEIGHT,
                                                    .text = std::move(text),
                                                    .fontSize = FONT_SIZE,
                                                    .color = COLOR_WHITE,
                                                    .hAlign = align});
    column->setX(MARGIN);
    return column;
}

} // namespace

void StatsDisplay::construct() {
    Sprite::construct();
    setTouchable(false);
    addChild(make<Quad>(BOX_WIDTH, BOX_HEIGHT, COLOR_BLACK));
    addChild(makeColumn("FPS\nMEM\nDRW", HAlign::LEFT));
    values_ = addChild(makeColumn("", HAlign::RIGHT));
    periodStart_ = Time::seconds();
    show(0, 0);
}

void StatsDisplay::countFrame(int drawCount) {
    ++frames_;
    const double period = Time::seconds() - periodStart_;
    if (period < REFRESH_SECONDS) return;
    // Divides by the time that really passed, not the nominal period: 31 frames in 0.62 seconds
    // show as 50.0.
    show(frames_ / period, drawCount);
    // Moves the start to the time read above, so that what show() takes falls into the next
    // period.
    periodStart_ += period;
    frames_ = 0;
}

void StatsDisplay::show(double framesPerSecond, int drawCount) {
    values_->setText(fmt::format("{:.1f}\n{:.1f}\n{}", framesPerSecond, residentMegabytes(), drawCount));
}

} // namespace platform
