/*
 * Draws pictures and their names as cells, arranges them in rows from left to right, and blends
 * them onto one sheet. Layout and drawing are separate passes, because the height of the sheet is
 * known only once the last cell has its place.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <fmt/core.h>

namespace baker {
namespace {

constexpr int MIN_WIDTH = 1500;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 14;
constexpr double LABEL_LETTER_WIDTH = 5.5;
constexpr Pixel CANVAS_TINT{255, 255, 255, 40};

// Renders the name as a small SVG by way of a copied `Picture`, so errors still name the right
// source. The width is estimated from the length: ten letters get 55 pixels.
Bitmap drawLabel(const Picture& picture) {
    Picture label = picture;
    label.width = LABEL_LETTER_WIDTH * static_cast<double>(picture.name.size());
    label.height = LABEL_HEIGHT;
    label.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg">)"
                            R"(<text y="10" font-family="DejaVu Sans Mono" font-size="9">{}</text></svg>)",
                            picture.name);
    return label.render(1);
}

struct Cell {
    Bitmap picture;
    Bitmap label;
    int x = 0;
    int y = 0;

    [[nodiscard]] int width() const { return std::max(picture.width(), label.width()); }
};

} // namespace

Bitmap drawContactSheet(const std::vector<Picture>& pictures, double scale, Pixel background) {
    std::vector<Cell> cells;
    int width = MIN_WIDTH;
    for (const Picture& picture : pictures) {
        cells.push_back({picture.render(scale), drawLabel(picture)});
        // The sheet grows to hold its widest cell with a gap on both sides, so a cell at the start
        // of a row always fits.
        width = std::max(width, cells.back().width() + 2 * GAP);
    }

    int x = GAP;
    int y = GAP;
    int bottom = GAP;
    for (Cell& cell : cells) {
        if (x + cell.width() + GAP > width) {
            x = GAP;
            // `bottom` is the lowest end of any cell so far, gap included. A picture 100 high at y
            // 8 puts it at 8 + 100 + 14 + 8 = 130, where the next row may start.
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += cell.width() + GAP;
        bottom = std::max(bottom, y + cell.picture.height() + LABEL_HEIGHT + GAP);
    }

    Bitmap sheet(width, bottom, background);
    for (const Cell& cell : cells) {
        // The tint goes under the picture and shows how far its clear parts reach. `blend` needs
        // an opaque sheet, so `background` must have full alpha.
        sheet.blend(Bitmap(cell.picture.width(), cell.picture.height(), CANVAS_TINT), cell.x, cell.y);
        sheet.blend(cell.picture, cell.x, cell.y);
        sheet.blend(cell.label, cell.x, cell.y + cell.picture.height());
    }
    return sheet;
}

} // namespace baker
