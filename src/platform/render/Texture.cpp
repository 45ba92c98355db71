#include "platform/render/Texture.h"

#include "platform/core/Numbers.h"
#include "platform/render/TexturePage.h"

namespace platform {

namespace {

bool isOpaque(const Bitmap& bitmap) {
    const auto bytes = bitmap.bytes();
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += Bitmap::BYTES_PER_PIXEL)
        if (bytes[alpha] != 0xFF) return false;
    return true;
}

} // namespace

Texture::Texture(Params params) : params_(std::move(params)) {}

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, double scale, std::string name) {
    const Rect frame{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    const Rect trim{0, 0, frame.width / scale, frame.height / scale};
    const bool opaque = isOpaque(bitmap);
    return make<Texture>(Params{.page = std::make_shared<TexturePage>(std::move(bitmap)),
                                .frame = frame,
                                .trim = trim,
                                .width = trim.width,
                                .height = trim.height,
                                .opaque = opaque,
                                .name = std::move(name)});
}

Ref<Texture> Texture::subTexture(const Rect& region) const {
    Params part{.page = page(), .width = region.width, .height = region.height, .opaque = opaque(), .name = name()};
    if (const Rect stored = trim().intersected(region); !stored.isEmpty()) {
        const Point pixelsPerPoint{frame().width / trim().width, frame().height / trim().height};
        part.frame = {frame().x + (stored.x - trim().x) * pixelsPerPoint.x,
                      frame().y + (stored.y - trim().y) * pixelsPerPoint.y, stored.width * pixelsPerPoint.x,
                      stored.height * pixelsPerPoint.y};
        part.trim = {stored.x - region.x, stored.y - region.y, stored.width, stored.height};
    }
    return make<Texture>(std::move(part));
}

int Texture::nativeWidth() const { return toInt(std::round(frame().width)); }

int Texture::nativeHeight() const { return toInt(std::round(frame().height)); }

void Texture::onDispose() {
    params_.page.reset();
    Object::onDispose();
}

} // namespace platform
