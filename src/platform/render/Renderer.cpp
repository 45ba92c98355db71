/*
 * Collects stage quads as pixel vertices in a batcher and draws them with OpenGL when something
 * forces a flush: a full buffer, a filter layer beginning or ending, or the end of the pass.
 * beginPass sets the area, scale and clip that the later steps share, and must come before any
 * submit. Filters work on a stack of layers: drawing goes to the top one, and endLayer draws its
 * page through the filter into the layer below. Pages get their GPU surfaces on first use.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Numbers.h"
#include "platform/render/GpuResources.h"
#include "platform/render/TexturePage.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace platform {

namespace {

// Serves batches without a page. Solid quads that share a batch with a page go through the
// textured shader, which knows them by their texture coordinate.
constexpr std::string_view SOLID_SHADER = "void main() { pixel = tint; }";
// The bias keeps mipmapped glyphs crisp; other pages have one level and ignore it.
constexpr std::string_view TEXTURED_SHADER = R"(
    void main() {
        vec4 texel = texture(page, uv, -0.6);
        pixel = uv.x < -1.0 ? tint : texel * tint;
    })";
// Appended to a filter's source, which must therefore define `apply`.
constexpr std::string_view FILTER_MAIN = "\nvoid main() { pixel = apply(texture(page, uv)); }";

/// Below this many pixels, an opaque quad is not worth a draw call of its own.
constexpr double MIN_UNBLENDED_AREA = 128 * 128;

using Rgba = std::array<std::uint8_t, 4>;

// Alpha must lie within 0 to 1, or the result would not fit a byte. Adding 0.5 rounds to nearest:
// 255 at alpha 0.25 is 63.75 and becomes 64.
Rgba premultiplied(Color color, double alpha) {
    const auto scaled = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5); };
    return {scaled(redOf(color)), scaled(greenOf(color)), scaled(blueOf(color)), scaled(0xFF)};
}

QuadVertices verticesOf(const StageQuad& quad, Point pixelsPerPoint) {
    Rgba color = premultiplied(quad.color, quad.alpha);
    // With an alpha of 0 the blend function keeps the whole destination and adds the colour to it.
    if (quad.blendMode == BlendMode::ADD) color[3] = 0;
    Rect uv{Vertex::SOLID, Vertex::SOLID, 0, 0};
    if (quad.page)
        uv = Matrix::scaling(1.0 / quad.page->width(), 1.0 / quad.page->height()).transformBounds(quad.frame);

    const auto vertex = [&](const Point3D& corner, double u, double v) {
        return Vertex{static_cast<float>(corner.x * pixelsPerPoint.x),
                      static_cast<float>(corner.y * pixelsPerPoint.y),
                      static_cast<float>(corner.z),
                      static_cast<float>(u),
                      static_cast<float>(v),
                      color};
    };
    return {vertex(quad.corners[0], uv.x, uv.y), vertex(quad.corners[1], uv.right(), uv.y),
            vertex(quad.corners[2], uv.x, uv.bottom()), vertex(quad.corners[3], uv.right(), uv.bottom())};
}

/// The pixels of `clip` that a quad can touch; none for a quad that is not finite.
Rect boundsWithin(const QuadVertices& vertices, const Rect& clip) {
    Rect bounds;
    for (const Vertex& vertex : vertices) {
        // One NaN or infinity among the three makes the sum non-finite.
        if (!std::isfinite(vertex.x + vertex.y + vertex.w)) return {};
        // A corner behind the camera can stretch the quad anywhere.
        if (vertex.w <= 0) return clip;
        const Rect spot{vertex.x / vertex.w, vertex.y / vertex.w, 0, 0};
        bounds = &vertex == vertices.data() ? spot : bounds.united(spot);
    }
    return bounds.intersected(clip);
}

/// A rectangle of the target in GL's pixels, whose rows run upwards in the window. A page is kept upside down in GL's
/// terms, so that its first row is its top.
std::array<GLint, 4> toGl(const Rect& rect, const RenderTarget& target) {
    // In a window 600 high, with the viewport at 0, a rectangle from 10 to 30 starts at GL row
    // 570.
    const double y = target.page ? rect.y : target.windowHeight - target.viewport.y - rect.bottom();
    return {toInt(target.viewport.x + rect.x), toInt(y), toInt(rect.width), toInt(rect.height)};
}

Rect areaOf(const RenderTarget& target) { return {0, 0, target.viewport.width, target.viewport.height}; }

void setScissor(const Rect& rect, const RenderTarget& target) {
    const auto [x, y, width, height] = toGl(rect, target);
    glScissor(x, y, width, height);
}

void flipRows(Bitmap& bitmap) {
    const auto stride = static_cast<std::ptrdiff_t>(bitmap.width()) * Bitmap::BYTES_PER_PIXEL;
    const auto row = [&](int y) { return bitmap.bytes().begin() + y * stride; };
    // Stops at half the height, so that no pair is swapped twice; an odd middle row stays put.
    for (int y = 0; y < bitmap.height() / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.height() - 1 - y));
}

// Divides the alpha back out of the colours, rounding to nearest: 64 at alpha 128 becomes (16320 +
// 64) / 128 = 128. Without alpha, pixels are made opaque first and keep their premultiplied
// colours, which is how they look over black.
void straightenAlpha(std::span<std::uint8_t> bytes, bool withAlpha) {
    for (std::size_t i = 0; i < bytes.size(); i += Bitmap::BYTES_PER_PIXEL) {
        std::uint8_t* const rgba = &bytes[i];
        if (!withAlpha) rgba[3] = 0xFF;
        if (rgba[3] == 0xFF || rgba[3] == 0) continue;
        for (int channel = 0; channel < 3; ++channel)
            rgba[channel] = static_cast<std::uint8_t>(std::min((rgba[channel] * 0xFF + rgba[3] / 2) / rgba[3], 0xFF));
    }
}

} // namespace

// The GL objects shared by all passes. Filter programs are kept by their source text, so filters
// with equal sources share one and differ only in the constants set before drawing.
struct Renderer::Gpu {
    GpuProgram solid{SOLID_SHADER};
    GpuProgram textured{TEXTURED_SHADER};
    std::map<std::string, GpuProgram, std::less<>> filters;
    GpuQuads quads;
    GpuSurface::Registry surfaces;

    const GpuProgram& programOf(const FragmentFilter& filter) {
        const std::string_view source = filter.fragmentSource();
        if (const auto known = filters.find(source); known != filters.end()) return known->second;
        return filters.try_emplace(std::string(source), std::string(source).append(FILTER_MAIN)).first->second;
    }
};

RenderTarget RenderTarget::of(TexturePage& page) {
    return {.page = &page, .viewport = {0, 0, static_cast<double>(page.width()), static_cast<double>(page.height())}};
}

RenderTarget RenderTarget::window(const Rect& viewport, int windowHeight) {
    return {.viewport = viewport, .windowHeight = windowHeight};
}

Renderer::Renderer() : gpu_(std::make_unique<Gpu>()), support_(*this) {
    // The scissor test stays on for good, so both clearing and drawing must set a rectangle first.
    // The blend function expects premultiplied colours.
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Pages own their surfaces and may outlive the renderer, so the GL objects are released here. The
// loop relies on release taking the surface out of the registry.
Renderer::~Renderer() {
    while (!gpu_->surfaces.empty()) (*gpu_->surfaces.begin())->release();
}

void Renderer::clear(const RenderTarget& target, Color color, double alpha) {
    bind(target);
    // glClear obeys the scissor, which may still hold the clip of an earlier batch.
    setScissor(areaOf(target), target);
    const Rgba rgba = premultiplied(color, std::clamp(alpha, 0.0, 1.0));
    const auto share = [&rgba](std::size_t channel) { return static_cast<float>(rgba[channel]) / 0xFF; };
    glClearColor(share(0), share(1), share(2), share(3));
    glClear(GL_COLOR_BUFFER_BIT);
}

// Replaces the layers, the collected quads and the clip, so nothing of an interrupted pass is
// drawn. A target 1600 pixels wide for a stage of 800 points gives 2 pixels per point.
RenderSupport& Renderer::beginPass(const RenderTarget& target, Point size, Point3D camera) {
    area_ = clip_ = areaOf(target);
    pixelsPerPoint_ = {area_.width / size.x, area_.height / size.y};
    layers_.assign(1, {target});
    batcher_.reset({area_.width, area_.height});
    support_.reset(camera);
    return support_;
}

void Renderer::endPass() {
    flush();
    // Some window systems present only while their own framebuffer is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::finish() { glFinish(); }

Bitmap Renderer::read(const RenderTarget& target, bool withAlpha) {
    bind(target);
    const auto [x, y, width, height] = toGl(areaOf(target), target);
    Bitmap bitmap(width, height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes().data());
    // GL delivers the window's bottom row first, while pages are already stored top row first.
    if (!target.page) flipRows(bitmap);
    straightenAlpha(bitmap.bytes(), withAlpha);
    return bitmap;
}

void Renderer::submit(const StageQuad& quad) {
    const QuadVertices vertices = verticesOf(quad, pixelsPerPoint_);
    const Rect bounds = boundsWithin(vertices, clip_);
    // Quads outside the clip, or not finite, end here and cost no draw call.
    if (bounds.isEmpty()) return;
    // Such a quad hides what is under it, so blending can be left out with the same result. It is
    // done only for large ones, as the differing state splits batches: 200 by 100 pixels
    // qualifies, 100 by 100 does not.
    const bool covers = quad.blendMode == BlendMode::NORMAL && quad.opaque && quad.alpha == 1;
    const bool unblended =
        quad.blendMode == BlendMode::NONE || (covers && bounds.width * bounds.height >= MIN_UNBLENDED_AREA);
    addToBatch({.page = quad.page, .blended = !unblended, .clip = clip_}, vertices, bounds);
}

// Needs no flush, since each collected quad carries the clip it was submitted with.
void Renderer::setClip(const std::optional<Rect>& stageRect) {
    clip_ = area_;
    if (!stageRect) return;
    const Rect pixels = Matrix::scaling(pixelsPerPoint_.x, pixelsPerPoint_.y).transformBounds(*stageRect);
    // The scissor takes whole pixels, so edges are rounded. At 1.5 pixels per point, edges at 1
    // and 3 points lie at 1.5 and 4.5 and become 2 and 5.
    clip_ = area_.intersected(Rect::fromEdges(std::round(pixels.x), std::round(pixels.y), std::round(pixels.right()),
                                              std::round(pixels.bottom())));
}

void Renderer::beginLayer() {
    // Quads collected so far belong to the layer below and must be drawn before a new one goes on
    // top.
    flush();
    const std::size_t depth = layers_.size() - 1;
    // The bottom layer is the pass's own target, so the first filter uses page 0 and one nested in
    // it page 1. A page is replaced only when the area's size has changed.
    if (depth == layerPages_.size()) layerPages_.emplace_back();
    std::unique_ptr<TexturePage>& page = layerPages_[depth];
    if (!page || RenderTarget::of(*page).viewport != area_)
        page = std::make_unique<TexturePage>(toInt(area_.width), toInt(area_.height));
    layers_.push_back({RenderTarget::of(*page)});
    clear(layers_.back().target, COLOR_BLACK, 0);
}

void Renderer::endLayer(const FragmentFilter& filter) {
    // Draws the layer's last quads into its page, so it must run before the layer is popped.
    flush();
    const Layer layer = layers_.back();
    layers_.pop_back();
    // Nothing was drawn, so the filter is not run at all.
    if (!layer.drawn) return;

    // Widened to whole pixels, so that each pixel of the page lands exactly on its own place in
    // the layer below.
    const double left = std::floor(layer.drawn->x);
    const double top = std::floor(layer.drawn->y);
    const double right = std::ceil(layer.drawn->right());
    const double bottom = std::ceil(layer.drawn->bottom());
    const StageQuad quad{.page = layer.target.page,
                         .frame = Rect::fromEdges(left, top, right, bottom),
                         .corners = {{{left, top, 1}, {right, top, 1}, {left, bottom, 1}, {right, bottom, 1}}}};
    // The corners are in pixels already, hence the scale of 1. The batcher is empty at this point,
    // so the filter in the flush that follows applies to this quad alone.
    addToBatch({.page = quad.page, .clip = clip_}, verticesOf(quad, {1, 1}), quad.frame);
    flush(&filter);
}

void Renderer::addToBatch(const QuadBatcher::State& state, const QuadVertices& vertices, const Rect& bounds) {
    // Makes room first, as the quad buffer holds no more than this. The quads drawn early still
    // come before this one.
    if (batcher_.numQuads() == GpuQuads::CAPACITY) flush();
    batcher_.add(state, vertices, bounds);
    (state.blended ? coverage_.blended : coverage_.unblended) += bounds.width * bounds.height;
    std::optional<Rect>& drawn = layers_.back().drawn;
    // Grows the box that endLayer will read back, so that the filter covers only the part in use.
    drawn = drawn ? drawn->united(bounds) : bounds;
}

void Renderer::flush(const FragmentFilter* filter) {
    if (batcher_.numQuads() == 0) return;
    // Making a surface disturbs the bindings, so all of them are made first.
    for (const QuadBatcher::Batch& batch : batcher_.batches())
        if (batch.state.page) surfaceOf(*batch.state.page);

    const RenderTarget& target = layers_.back().target;
    bind(target);
    // Sorting ends the collection and must come before the loop, whose batches index the sorted
    // quads.
    gpu_->quads.upload(batcher_.sortQuads());
    for (const auto& [state, firstQuad, numQuads] : batcher_.batches()) {
        useProgram(filter, state.page != nullptr, target);
        if (state.page) glBindTexture(GL_TEXTURE_2D, surfaceOf(*state.page).texture());
        (state.blended ? glEnable : glDisable)(GL_BLEND);
        setScissor(state.clip, target);
        gpu_->quads.draw(firstQuad, numQuads);
        ++drawCount_;
    }
    // Makes the batcher ready for more quads of the same pass.
    batcher_.reset({area_.width, area_.height});
}

void Renderer::bind(const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.page ? surfaceOf(*target.page).framebuffer() : 0);
    const auto [x, y, width, height] = toGl(areaOf(target), target);
    glViewport(x, y, width, height);
}

void Renderer::useProgram(const FragmentFilter* filter, bool textured, const RenderTarget& target) {
    const GpuProgram& program = filter ? gpu_->programOf(*filter) : textured ? gpu_->textured : gpu_->solid;
    // Turns pixels into GL's range of -1 to 1. In a window, row 0 goes to 1, the top, and the last
    // edge to -1. In a page it is the other way round, which stores the first row first.
    const float down = target.page ? 1 : -1;
    program.use({static_cast<float>(2 / area_.width), static_cast<float>(2 * down / area_.height), -1, -down});
    if (!filter) return;
    FragmentFilter::Constants constants{};
    // The filter fills in its constants only after its program is in use, and they start out
    // zeroed.
    filter->activate(constants);
    program.setConstants(constants);
}

// Creates the surface on first use, or anew after a release. It takes over the page's pending
// content, leaving none behind, so the same content is not handed over twice.
GpuSurface& Renderer::surfaceOf(TexturePage& page) {
    if (!page.surface_ || page.surface_->released())
        page.surface_ =
            std::make_unique<GpuSurface>(gpu_->surfaces, page.width(), page.height(), std::exchange(page.pending_, {}),
                                         page.sampling_ == TexturePage::Sampling::MIPMAPPED);
    return *page.surface_;
}

} // namespace platform
