#pragma once

// Private to the renderer: owners of GL objects. All but ~GpuSurface need the context to be current.

#include "platform/render/Bitmap.h"
#include "platform/render/Filter.h"
#include "platform/render/QuadBatcher.h"

#include <GLES3/gl3.h>

#include <set>
#include <string_view>

namespace platform {

/// A page on the GPU, with premultiplied alpha. It may outlive its renderer, which then releases it first.
class GpuSurface {
public:
    using Registry = std::set<GpuSurface*>;

    /// `pixels` are uploaded; when they are empty the surface is transparent.
    GpuSurface(Registry& registry, int width, int height, Bitmap pixels, bool mipmapped);
    GpuSurface(const GpuSurface&) = delete;
    GpuSurface& operator=(const GpuSurface&) = delete;
    ~GpuSurface() { release(); }

    void release();
    [[nodiscard]] bool released() const { return registry_ == nullptr; }
    [[nodiscard]] GLuint texture() const { return texture_; }
    /// Made on first use, which binds it.
    [[nodiscard]] GLuint framebuffer();

private:
    Registry* registry_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

/// The one vertex shader with a fragment shader, which sees `page`, `uv`, `tint` and `constants` and writes `pixel`.
class GpuProgram {
public:
    /// Throws Error with the compiler's message.
    explicit GpuProgram(std::string_view fragmentSource);
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;
    ~GpuProgram() { glDeleteProgram(program_); }

    /// `projection` takes pixels to clip space: two scales, then two offsets.
    void use(const std::array<float, 4>& projection) const;
    void setConstants(const FragmentFilter::Constants& constants) const;

private:
    GLuint program_;
    GLint projection_ = -1;
    GLint constants_ = -1;
};

/// The vertices of the quads that are being drawn, and their fixed indices.
class GpuQuads {
public:
    /// As many as 16-bit indices can reach.
    static constexpr std::size_t CAPACITY = 16383;

    GpuQuads();
    GpuQuads(const GpuQuads&) = delete;
    GpuQuads& operator=(const GpuQuads&) = delete;
    ~GpuQuads();

    void upload(std::span<const QuadVertices> quads) const;
    void draw(std::size_t firstQuad, std::size_t numQuads) const;

private:
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};

} // namespace platform
