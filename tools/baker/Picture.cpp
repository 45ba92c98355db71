/*
 * Draws a picture's SVG with librsvg into a memory buffer that cairo paints on, and converts the
 * result to straight alpha. The buffer is declared before the surface and the surface before the
 * context, so they are released in the reverse order and none outlives what it draws on.
 */
#include "Picture.h"

#include "Files.h"

#include <algorithm>
#include <cmath>
#include <librsvg/rsvg.h>
#include <memory>

namespace baker {
namespace {

// A unique pointer for C objects, with the release function built into its type.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>;

// Cairo stores colours multiplied by alpha. This divides it out again, rounding to nearest: 64 at
// alpha 128 becomes (64 * 255 + 64) / 128 = 128. Clear pixels hold no colour, and dividing would
// fail.
Pixel unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((((argb >> shift) & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// At least one pixel, so that a tiny picture still gives a bitmap.
int toPixels(double points, double scale) { return std::max(1, static_cast<int>(std::lround(points * scale))); }

} // namespace

Bitmap Picture::render(double scale) const {
    Bitmap bitmap(toPixels(width, scale), toPixels(height, scale));
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(bitmap.width() * bitmap.height()));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width(), bitmap.height(), bitmap.width() * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Uses the rounded size instead of `scale`: a width of 10.3 at scale 1 gets 10 pixels and is
    // drawn at 10 / 10.3, so it ends exactly at the edge.
    cairo_scale(context.get(), bitmap.width() / width, bitmap.height() / height);

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    const RsvgRectangle viewport{0, 0, width, height};
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const Owned<GError, g_error_free> reason(error);
        throw BakeError(source, name + ": " + reason->message);
    }
    // Cairo may hold back drawing, so it has to finish before the buffer is read directly.
    cairo_surface_flush(surface.get());
    std::ranges::transform(argb, &bitmap.at(0, 0), unpremultiplied);
    return bitmap;
}

} // namespace baker
