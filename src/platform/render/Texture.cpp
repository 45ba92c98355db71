#include "platform/render/Texture.h"

#include "platform/core/Numbers.h"
#include "platform/render/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool rowIsOpaque(const Bitmap& bitmap, int y, int left, int right) {
    const auto offset = [&](int x) {
        return static_cast<std::size_t>(y * bitmap.width() + x) * Bitmap::BYTES_PER_PIXEL;
    };
    const auto bytes = bitmap.bytes();
    for (std::size_t alpha = offset(left) + 3; alpha < offset(right); alpha += Bitmap::BYTES_PER_PIXEL)
        if (bytes[alpha] != 0xFF) return false;
    return true;
}

} // namespace

Texture::Texture(Params params) : params_(std::move(params)) {}

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, double scale, std::string name) {
    const Rect frame{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    const Rect trim{0, 0, frame.width / scale, frame.height / scale};
    const Rect opaqueRows = opaqueRowsOf(bitmap, frame);
    return make<Texture>(Params{.page = std::make_shared<TexturePage>(std::move(bitmap)),
                                .frame = frame,
                                .trim = trim,
                                .width = trim.width,
                                .height = trim.height,
                                .opaqueRows = opaqueRows,
                                .name = std::move(name)});
}

Rect Texture::opaqueRowsOf(const Bitmap& page, const Rect& frame) {
    // The pixels just outside the frame count too: a sample at its edge reads them. Beyond the page's edge, a sample
    // reads the edge again.
    const int left = std::max(toInt(std::floor(frame.x)) - 1, 0);
    const int right = std::min(toInt(std::ceil(frame.right())) + 1, page.width());
    const int top = std::max(toInt(std::floor(frame.y)) - 1, 0);
    const int bottom = std::min(toInt(std::ceil(frame.bottom())) + 1, page.height());
    int first = 0;
    int end = 0;
    for (int runFirst = top, y = top; y < bottom; ++y) {
        if (!rowIsOpaque(page, y, left, right)) {
            runFirst = y + 1;
        } else if (y + 1 - runFirst > end - first) {
            first = runFirst;
            end = y + 1;
        }
    }
    if (first == end) return {};
    // A sample in a row at the band's edge also reads the row beyond it, unless the page ends there.
    const double opaqueTop = std::max(first == 0 ? 0.0 : first + 1.0, frame.y);
    const double opaqueBottom = std::min(end == page.height() ? end : end - 1.0, frame.bottom());
    return opaqueTop < opaqueBottom ? Rect::fromEdges(frame.x, opaqueTop, frame.right(), opaqueBottom) : Rect{};
}

Ref<Texture> Texture::subTexture(const Rect& region) const {
    Params part{.page = page(), .width = region.width, .height = region.height, .name = name()};
    if (const Rect stored = trim().intersected(region); !stored.isEmpty()) {
        const Point pixelsPerPoint{frame().width / trim().width, frame().height / trim().height};
        part.frame = {frame().x + (stored.x - trim().x) * pixelsPerPoint.x,
                      frame().y + (stored.y - trim().y) * pixelsPerPoint.y, stored.width * pixelsPerPoint.x,
                      stored.height * pixelsPerPoint.y};
        part.trim = {stored.x - region.x, stored.y - region.y, stored.width, stored.height};
        part.opaqueRows = opaqueRows().intersected(part.frame);
    }
    return make<Texture>(std::move(part));
}

bool Texture::opaque() const {
    // A sample reads only opaque rows up to half a pixel beyond the band, so a frame that rounding moved by a hair
    // past its edge is still covered.
    constexpr double HAIR = 1e-3;
    const Rect& rows = opaqueRows();
    return !rows.isEmpty() && rows.y <= frame().y + HAIR && rows.bottom() >= frame().bottom() - HAIR;
}

Rect Texture::opaqueRegion() const {
    const Rect& rows = opaqueRows();
    if (rows.isEmpty()) return {};
    const double pointsPerPixel = trim().height / frame().height;
    return {trim().x, trim().y + (rows.y - frame().y) * pointsPerPixel, trim().width, rows.height * pointsPerPixel};
}

int Texture::nativeWidth() const { return toInt(std::round(frame().width)); }

int Texture::nativeHeight() const { return toInt(std::round(frame().height)); }

void Texture::onDispose() {
    params_.page.reset();
    Object::onDispose();
}

} // namespace platform
