/*
 * Wraps the GL objects that drawing needs: textures that can also be drawn into, linked shader
 * programs, and the buffers for quads. Pictures are premultiplied on the way in, because the
 * shaders work with premultiplied colour. Quads go through upload first and are then drawn in
 * ranges with fixed indices. Several calls leave their texture, framebuffer or buffer bound, so
 * callers cannot count on earlier bindings.
 */
#include "platform/render/GpuResources.h"

#include "platform/core/Error.h"

#include <cstddef>
#include <string>
#include <utility>

namespace platform {

namespace {

// The z of a position is used as the clip-space w. The GPU divides by it, which leaves x / z times
// the scale plus the offset, and interpolates `uv` with correct perspective. At z = 1 this is a
// plain 2D mapping.
constexpr std::string_view VERTEX_SHADER = R"(#version 300 es
    uniform vec4 projection;
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec2 texturePosition;
    layout(location = 2) in vec4 color;
    out vec2 uv;
    flat out vec4 tint;
    void main() {
        gl_Position = vec4(position.xy * projection.xy + position.z * projection.zw, 0.0, position.z);
        uv = texturePosition;
        tint = color;
    })";

// High precision is needed to address a large page, and is the faster on software renderers.
constexpr std::string_view FRAGMENT_PROLOGUE = R"(#version 300 es
    precision highp float;
    uniform highp sampler2D page;
    uniform vec4 constants[5];
    in vec2 uv;
    flat in vec4 tint;
    out vec4 pixel;
)";

/// Deeper levels would blend neighbouring glyphs.
constexpr GLint MAX_MIPMAP_LEVEL = 3;
// Two triangles that share the edge between corners 1 and 2 and wind the same way. Both end in
// corner 2, and GL ES takes flat values from the last vertex, so the tint of a quad is that of
// corner 2.
constexpr std::array<std::uint16_t, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};

void premultiply(std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); i += Bitmap::BYTES_PER_PIXEL) {
        std::uint8_t* const rgba = &bytes[i];
        if (rgba[3] == 0xFF) continue;
        // Adding 0x7F rounds to the nearest value: 201 at alpha 128 gives 101, where plain
        // division would give 100.
        for (int channel = 0; channel < 3; ++channel)
            rgba[channel] = static_cast<std::uint8_t>((rgba[channel] * rgba[3] + 0x7F) / 0xFF);
    }
}

/// Answers the compiler's complaints.
std::string attachShader(GLuint program, GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    // Zeroed, so that the text is empty when the compiler says nothing. A longer log is cut to
    // fit.
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader; it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
    return log.data();
}

const void* bufferOffset(std::size_t bytes) {
    // GL takes an offset into the bound buffer in the place of a pointer.
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

// `pixels` must be empty or measure exactly width by height, since GL reads that many pixels from
// it. It is a copy of its own, which can be premultiplied in place.
GpuSurface::GpuSurface(Registry& registry, int width, int height, Bitmap pixels, bool mipmapped)
    : registry_(&registry) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    // Must come before the insertion: the destructor does not run after a throwing constructor,
    // and the registry would keep a dangling pointer.
    if (std::max(width, height) > maxSide) throw Error("A picture is too large for this GPU");
    registry.insert(this);

    premultiply(pixels.bytes());
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.bytes().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    // Without mipmaps level 0 has to be declared the last one; with them the chain ends early.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmapped ? MAX_MIPMAP_LEVEL : 0);
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    if (!pixels.empty()) return;

    // GL leaves the contents of a texture made without data undefined, so it is cleared. The
    // scissor box limits glClear and has to cover the whole surface.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glScissor(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A second call does nothing, so the destructor makes no GL call once the renderer has released
// the surface. The entry leaves the registry here, so a loop over the registry must not go on from
// the iterator of a released surface.
void GpuSurface::release() {
    if (released()) return;
    std::exchange(registry_, nullptr)->erase(this);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

// Later calls return the name without binding it.
GLuint GpuSurface::framebuffer() {
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    return framebuffer_;
}

GpuProgram::GpuProgram(std::string_view fragmentSource) : program_(glCreateProgram()) {
    std::string complaints = attachShader(program_, GL_VERTEX_SHADER, VERTEX_SHADER);
    complaints += attachShader(program_, GL_FRAGMENT_SHADER, std::string(FRAGMENT_PROLOGUE).append(fragmentSource));
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    // Compile errors are not checked one by one: a shader that failed makes linking fail, and its
    // message is already in `complaints`.
    if (linked == GL_FALSE) {
        // The destructor will not run after the throw.
        glDeleteProgram(program_);
        throw Error("Cannot build a GPU program: " + complaints);
    }
    projection_ = glGetUniformLocation(program_, "projection");
    constants_ = glGetUniformLocation(program_, "constants");
}

void GpuProgram::use(const std::array<float, 4>& projection) const {
    glUseProgram(program_);
    glUniform4fv(projection_, 1, projection.data());
}

// Acts on the program in use, so use() must come first. A fragment shader that never reads the
// constants has location -1, which GL ignores.
void GpuProgram::setConstants(const FragmentFilter::Constants& constants) const {
    glUniform4fv(constants_, FragmentFilter::NUM_CONSTANTS, constants.front().data());
}

GpuQuads::GpuQuads() {
    std::vector<std::uint16_t> indices;
    indices.reserve(CAPACITY * QUAD_INDICES.size());
    // The highest index is 16382 * 4 + 3 = 65531, which fits 16 bits.
    for (std::size_t quad = 0; quad < CAPACITY; ++quad)
        for (const std::uint16_t corner : QUAD_INDICES)
            indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    // The vertex array records the index buffer bound while it is current, so it has to be bound
    // first. Each attribute likewise remembers the buffer bound to GL_ARRAY_BUFFER when its
    // pointer is set.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
}

GpuQuads::~GpuQuads() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

// Replaces the whole buffer. The attributes refer to the buffer by name and stay valid.
void GpuQuads::upload(std::span<const QuadVertices> quads) const {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
}

void GpuQuads::draw(std::size_t firstQuad, std::size_t numQuads) const {
    glBindVertexArray(vertexArray_);
    // Six 16-bit indices make 12 bytes a quad: 3 quads from quad 10 read 18 indices from byte 120
    // and use vertices 40 to 51. The range must lie within CAPACITY and the last upload.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(numQuads * QUAD_INDICES.size()), GL_UNSIGNED_SHORT,
                   bufferOffset(firstQuad * sizeof QUAD_INDICES));
}

} // namespace platform
