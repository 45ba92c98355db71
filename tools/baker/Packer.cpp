/*
 * Arranges bitmaps on as few square pages as a simple greedy search finds, then draws them.
 * Bitmaps are taken largest first, and each goes to the first page with room for it. A page tracks
 * its free rectangles and splits those that a new bitmap cuts into. Only when all have a place are
 * the pages created, cut down to the part in use.
 */
#include "Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace baker {
namespace {

// The first column past the box, not its last one; `bottom` works the same way for rows.
int right(const Box& box) { return box.x + box.w; }
int bottom(const Box& box) { return box.y + box.h; }

bool overlap(const Box& a, const Box& b) {
    // Strict comparisons, so boxes that merely touch do not overlap.
    return a.x < right(b) && b.x < right(a) && a.y < bottom(b) && b.y < bottom(a);
}

bool contains(const Box& outer, const Box& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && right(inner) <= right(outer) && bottom(inner) <= bottom(outer);
}

/// A page filled from the top. It keeps its largest free rectangles, which may overlap, so small pictures find the
/// holes between large ones.
class Page {
public:
    explicit Page(int size) : free_{{0, 0, size, size}} {}

    /// Takes the highest free place of this size, if there is one.
    std::optional<Box> take(int w, int h) {
        std::optional<Box> best;
        for (const Box& room : free_) {
            if (room.w < w || room.h < h) continue;
            // Compares y before x: the highest place wins, and the leftmost among equals.
            if (!best || std::pair(room.y, room.x) < std::pair(best->y, best->x)) best = Box{room.x, room.y, w, h};
        }
        if (best) occupy(*best);
        return best;
    }

    [[nodiscard]] int usedWidth() const { return usedWidth_; }
    [[nodiscard]] int usedHeight() const { return usedHeight_; }

private:
    // Replaces each free rectangle that `taken` cuts by what is left of it on the left, above, on
    // the right and below, each strip at full length. Taking 30 by 20 from the corner of a 100 by
    // 100 page leaves 70 by 100 on the right and 100 by 80 below, which overlap.
    void occupy(const Box& taken) {
        usedWidth_ = std::max(usedWidth_, right(taken));
        usedHeight_ = std::max(usedHeight_, bottom(taken));

        std::vector<Box> remains;
        std::erase_if(free_, [&](const Box& room) {
            if (!overlap(room, taken)) return false;
            remains.push_back({room.x, room.y, taken.x - room.x, room.h});
            remains.push_back({room.x, room.y, room.w, taken.y - room.y});
            remains.push_back({right(taken), room.y, right(room) - right(taken), room.h});
            remains.push_back({room.x, bottom(taken), room.w, bottom(room) - bottom(taken)});
            return true;
        });
        // Largest first, so that one lying inside another is seen to be redundant.
        std::ranges::stable_sort(remains, std::greater{}, [](const Box& room) { return room.w * room.h; });
        for (const Box& room : remains) {
            const auto covers = [&](const Box& other) { return contains(other, room); };
            // A strip has no or negative size where `taken` reaches the edge of the room or
            // beyond. One that lies within a free rectangle, or equals it, adds nothing and would
            // only make the list grow.
            if (room.w > 0 && room.h > 0 && std::ranges::none_of(free_, covers)) free_.push_back(room);
        }
    }

    std::vector<Box> free_;
    int usedWidth_ = 0;
    int usedHeight_ = 0;
};

} // namespace

Packing pack(const std::vector<Bitmap>& bitmaps, const PackingRules& rules) {
    std::vector<std::size_t> largestFirst(bitmaps.size());
    std::iota(largestFirst.begin(), largestFirst.end(), 0);
    // Sorted by the longer side. The sort is stable, so equal sizes keep their order and the same
    // input gives the same pages.
    std::ranges::stable_sort(largestFirst, std::greater{},
                             [&](std::size_t i) { return std::max(bitmaps[i].width(), bitmaps[i].height()); });

    Packing packing;
    packing.placements.resize(bitmaps.size());
    std::vector<Page> pages;
    for (const std::size_t i : largestFirst) {
        const int w = bitmaps[i].width();
        const int h = bitmaps[i].height();
        // Ends only when a page has room, so each bitmap must fit an empty page with its border on
        // both sides: with pages of 1024 and a border of 3, at most 1018 a side.
        for (std::size_t page = 0;; ++page) {
            if (page == pages.size()) pages.emplace_back(rules.pageSize);
            if (const auto box = pages[page].take(w + 2 * rules.border, h + 2 * rules.border)) {
                // The place includes the border, the recorded box does not: 10 by 10 with a border
                // of 3 takes 16 by 16, and at the corner its box starts at (3, 3).
                packing.placements[i] = {page, {box->x + rules.border, box->y + rules.border, w, h}};
                break;
            }
        }
    }

    // Without bitmaps there are no pages either.
    for (const Page& page : pages) packing.pages.emplace_back(page.usedWidth(), page.usedHeight(), rules.background);
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const auto& [page, box] = packing.placements[i];
        packing.pages[page].paste(bitmaps[i], box.x, box.y, rules.border);
    }
    return packing;
}

} // namespace baker
