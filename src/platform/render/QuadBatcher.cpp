/*
 * Groups quads into as few draw calls as it can without changing what covers what. After reset,
 * add puts each quad into a batch and marks the cells it covers in that batch's coarse grid;
 * sortQuads then lays the quads out batch by batch. batches_ and grids_ run in parallel, as do
 * quads_ and batchOfQuad_, so each pair must grow together.
 */
#include "platform/render/QuadBatcher.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

/// How many batches a quad may skip; this bounds the cost of the search.
constexpr std::size_t MAX_LOOK_BACK = 12;
/// Room for any of the game's scenes, so that a busy frame does not have to allocate.
constexpr std::size_t USUAL_QUADS = 4096;
constexpr std::size_t USUAL_BATCHES = 64;

// A quad without a page fits a batch of any page, and the other way round.
bool canShare(const QuadBatcher::State& a, const QuadBatcher::State& b) {
    return a.blended == b.blended && (a.page == b.page || !a.page || !b.page) && a.clip == b.clip;
}

} // namespace

// Both sides of the target must be above 0. Clearing keeps the memory for the next frame.
void QuadBatcher::reset(Point targetSize) {
    cellsPerPixel_ = {GRID_COLUMNS / targetSize.x, GRID_ROWS / targetSize.y};
    const auto empty = [](auto& list, std::size_t room) {
        list.clear();
        list.reserve(room);
    };
    empty(batches_, USUAL_BATCHES);
    empty(grids_, USUAL_BATCHES);
    empty(quads_, USUAL_QUADS);
    empty(batchOfQuad_, USUAL_QUADS);
    empty(sorted_, USUAL_QUADS);
}

void QuadBatcher::add(const State& state, const QuadVertices& vertices, const Rect& bounds) {
    const Cells cells = cellsOf(bounds);
    const std::size_t index = batchFor(state, cells);
    // A batch begun without a page takes the first one that arrives; a quad without a page must
    // not erase it.
    if (state.page) batches_[index].state.page = state.page;
    ++batches_[index].numQuads;
    for (std::size_t row = cells.firstRow; row <= cells.lastRow; ++row) grids_[index][row] |= cells.columns;
    quads_.push_back(vertices);
    batchOfQuad_.push_back(index);
}

// A counting sort that keeps the order within a batch. Batches of 2, 1 and 3 quads start at 0, 2
// and 3. numQuads drops to 0, serves as the write position and ends at its old value. The span is
// valid until the next reset.
std::span<const QuadVertices> QuadBatcher::sortQuads() {
    std::size_t start = 0;
    for (Batch& batch : batches_) {
        batch.firstQuad = start;
        start += std::exchange(batch.numQuads, 0);
    }
    sorted_.resize(quads_.size());
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        Batch& batch = batches_[batchOfQuad_[i]];
        sorted_[batch.firstQuad + batch.numQuads++] = quads_[i];
    }
    return sorted_;
}

QuadBatcher::Cells QuadBatcher::cellsOf(const Rect& bounds) const {
    const auto column = [this](double x) { return std::clamp(toInt(x * cellsPerPixel_.x), 0, GRID_COLUMNS - 1); };
    const auto row = [this](double y) {
        return static_cast<std::size_t>(std::clamp(toInt(y * cellsPerPixel_.y), 0, GRID_ROWS - 1));
    };
    constexpr std::uint64_t ALL = ~std::uint64_t{0};
    // The left shift clears the columns before the first, the right shift those after the last. In
    // a grid of 64 columns, 2 to 4 give ALL << 2 & ALL >> 59, which is bits 2, 3 and 4. Parts
    // beyond the target are clamped into the edge cells.
    return {ALL << column(bounds.x) & ALL >> (GRID_COLUMNS - 1 - column(bounds.right())), row(bounds.y),
            row(bounds.bottom())};
}

std::size_t QuadBatcher::batchFor(const State& state, const Cells& cells) {
    const auto overlaps = [&cells](const Grid& grid) {
        for (std::size_t row = cells.firstRow; row <= cells.lastRow; ++row)
            if ((grid[row] & cells.columns) != 0) return true;
        return false;
    };
    // The earliest batch in reach is taken, which leaves the most room for the quads that will be drawn over this one.
    std::size_t chosen = batches_.size();
    // Goes from the newest batch back. A quad may join a batch it overlaps, since it is drawn
    // after the quads already there, but may not pass below it; hence the test for sharing comes
    // before the break. With batches of pages A and B, a quad of page A joins the first if it is
    // clear of B, and otherwise starts a third.
    for (std::size_t back = 1; back <= std::min(batches_.size(), MAX_LOOK_BACK); ++back) {
        const std::size_t index = batches_.size() - back;
        if (canShare(batches_[index].state, state)) chosen = index;
        if (overlaps(grids_[index])) break;
    }
    if (chosen == batches_.size()) {
        batches_.push_back({state});
        grids_.emplace_back();
    }
    return chosen;
}

} // namespace platform
