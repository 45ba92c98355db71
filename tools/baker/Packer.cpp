#include "Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace baker {
namespace {

/// A page filled from the top, which remembers only how deep each column is filled.
class Skyline {
public:
    explicit Skyline(int size) : size_(size), depths_(static_cast<std::size_t>(size)) {}

    /// Takes the highest free place of this size, if there is one.
    std::optional<Box> take(int w, int h) {
        std::optional<Box> best;
        for (int x = 0; x + w <= size_; ++x) {
            const auto column = depths_.begin() + x;
            if (x > 0 && column[0] == column[-1]) continue;
            const int y = *std::max_element(column, column + w);
            if (y + h <= size_ && (!best || y < best->y)) best = Box{x, y, w, h};
        }
        if (best) {
            std::fill_n(depths_.begin() + best->x, w, best->y + h);
            usedWidth_ = std::max(usedWidth_, best->x + w);
        }
        return best;
    }

    [[nodiscard]] int usedWidth() const { return usedWidth_; }
    [[nodiscard]] int usedHeight() const { return std::ranges::max(depths_); }

private:
    int size_;
    int usedWidth_ = 0;
    std::vector<int> depths_;
};

} // namespace

Packing pack(const std::vector<Bitmap>& bitmaps, const PackingRules& rules) {
    std::vector<std::size_t> tallestFirst(bitmaps.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t i) { return bitmaps[i].height(); });

    Packing packing;
    packing.placements.resize(bitmaps.size());
    std::vector<Skyline> skylines;
    for (const std::size_t i : tallestFirst) {
        const int w = bitmaps[i].width();
        const int h = bitmaps[i].height();
        for (std::size_t page = 0;; ++page) {
            if (page == skylines.size()) skylines.emplace_back(rules.pageSize);
            if (const auto box = skylines[page].take(w + 2 * rules.border, h + 2 * rules.border)) {
                packing.placements[i] = {page, {box->x + rules.border, box->y + rules.border, w, h}};
                break;
            }
        }
    }

    for (const Skyline& page : skylines)
        packing.pages.emplace_back(page.usedWidth(), page.usedHeight(), rules.background);
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const auto& [page, box] = packing.placements[i];
        packing.pages[page].paste(bitmaps[i], box.x, box.y, rules.border);
    }
    return packing;
}

} // namespace baker
