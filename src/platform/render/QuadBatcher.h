#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class TexturePage;

struct Vertex {
    /// A texture coordinate that tells the shader to leave the page out.
    static constexpr float SOLID = -8;

    float x, y, w; ///< Homogeneous pixels.
    float u, v;
    std::array<std::uint8_t, 4> color; ///< Premultiplied.
};
using QuadVertices = std::array<Vertex, 4>;

/// Sorts quads into as few draw calls as will give the same picture as drawing them in order.
///
/// A quad may join an earlier batch when it overlaps nothing that came after that batch. So the captions of a row of
/// buttons share one call, and the buttons another. Overlap is judged on a coarse grid, erring on the safe side.
class QuadBatcher {
public:
    /// What all quads of one draw call have in common.
    struct State {
        TexturePage* page = nullptr; ///< Null for solid quads, which go with any page.
        bool blended = true;
        Rect clip;
    };
    struct Batch {
        State state;
        std::size_t firstQuad = 0;
        std::size_t numQuads = 0;
    };

    /// Empties the batcher for a target of that many pixels.
    void reset(Point targetSize);
    /// `bounds` are the pixels that the quad can touch; they lie inside the target.
    void add(const State& state, const QuadVertices& vertices, const Rect& bounds);

    [[nodiscard]] std::size_t numQuads() const { return quads_.size(); }
    /// Ends the collection: the quads, batch by batch.
    [[nodiscard]] std::span<const QuadVertices> sortQuads();
    [[nodiscard]] std::span<const Batch> batches() const { return batches_; }

private:
    static constexpr int GRID_COLUMNS = 64;
    static constexpr int GRID_ROWS = 48;
    /// A bit for each cell that a batch has drawn into.
    using Grid = std::array<std::uint64_t, GRID_ROWS>;
    struct Cells {
        std::uint64_t columns;
        std::size_t firstRow;
        std::size_t lastRow;
    };

    [[nodiscard]] Cells cellsOf(const Rect& bounds) const;
    [[nodiscard]] std::size_t batchFor(const State& state, const Cells& cells);

    Point cellsPerPixel_;
    std::vector<Batch> batches_;
    std::vector<Grid> grids_;
    std::vector<QuadVertices> quads_;
    std::vector<std::size_t> batchOfQuad_;
    std::vector<QuadVertices> sorted_;
};

} // namespace platform
