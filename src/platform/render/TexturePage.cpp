/*
 * Builds a page from a bitmap, whose pixels wait in `pending_`, or from a bare size.
 */
#include "platform/render/TexturePage.h"

#include "platform/render/GpuResources.h"

namespace platform {

// Members are initialised as declared, so the size is read before the bitmap is moved away.
TexturePage::TexturePage(Bitmap bitmap, Sampling sampling)
    : width_(bitmap.width()), height_(bitmap.height()), sampling_(sampling), pending_(std::move(bitmap)) {}

TexturePage::TexturePage(int width, int height) : width_(width), height_(height) {}

TexturePage::~TexturePage() = default;

} // namespace platform
