/*
 * Lays rows out as a grid of icon, title and detail, ten to a page, on a sprite that is emptied
 * and refilled at each turn of the page. Construction fills the first page, then measures the
 * sheet to place the buttons below it, so the panel's size follows from that page. Closing removes
 * the view and then tells its owner.
 */
#include "platform/services/local/ListView.h"

#include "platform/display/Image.h"

#include <fmt/format.h>

namespace platform {
namespace {

constexpr int COLUMNS = 2;
constexpr int LINES = 5;
constexpr int ROWS_PER_PAGE = COLUMNS * LINES;
constexpr double ROW_WIDTH = 350;
constexpr double ROW_HEIGHT = 52;
constexpr double GAP = 6;
// The last column has no gap after it: 2 * (350 + 6) - 6 = 706.
constexpr double SHEET_WIDTH = COLUMNS * (ROW_WIDTH + GAP) - GAP;
constexpr double ICON_SIZE = 40;
constexpr double PAGE_NUMBER_HEIGHT = 22;
constexpr double EMPTY_SHEET_HEIGHT = 80;
constexpr Color HIGHLIGHT = 0xC6F0A8;

} // namespace

void ListView::construct() {
    ServiceView::construct();
    constexpr double WIDTH = SHEET_WIDTH + 2 * MARGIN;
    sheet_ = panel().addChild(make<Sprite>());
    sheet_->setPosition(MARGIN, addHeading(params_.title, WIDTH));
    // The sheet must be filled before its bounds are read below, or the buttons would land on top
    // of the rows.
    turnPage(0);

    std::vector<Choice> buttons{{Role::CONFIRM, "Close", {this, &ListView::close}}};
    if (numPages() > 1) {
        buttons.insert(buttons.begin(), {Role::PREVIOUS, "Previous", {this, [this] { turnPage(-1); }}});
        buttons.push_back({Role::NEXT, "Next", {this, [this] { turnPage(1); }}});
    }
    const double buttonsY = sheet_->bounds().bottom() + GAP;
    addButtons(buttons, WIDTH, buttonsY);
    finishPanel(WIDTH, buttonsY + BUTTON_HEIGHT + 14);
}

// Rounds up, so 11 rows give (11 + 9) / 10 = 2 pages. No rows give 0, which turnPage must not
// divide by.
int ListView::numPages() const { return (static_cast<int>(params_.rows.size()) + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE; }

void ListView::turnPage(int step) {
    sheet_->removeChildren(true);
    if (params_.rows.empty()) {
        sheet_->addChild(makeText(params_.emptyText, {0, 0, SHEET_WIDTH, EMPTY_SHEET_HEIGHT}, 18));
        return;
    }
    // Adding the page count keeps the sum from going negative: of 3 pages, a step of -1 from page
    // 0 gives (0 - 1 + 3) % 3 = 2.
    page_ = (page_ + step + numPages()) % numPages();
    const auto rows = std::span(params_.rows).subspan(static_cast<std::size_t>(page_) * ROWS_PER_PAGE);
    for (int index = 0; index < ROWS_PER_PAGE && index < std::ssize(rows); ++index) {
        const int column = index % COLUMNS;
        const int line = index / COLUMNS;
        addRow(rows[static_cast<std::size_t>(index)],
               {column * (ROW_WIDTH + GAP), line * (ROW_HEIGHT + GAP), ROW_WIDTH, ROW_HEIGHT});
    }
    if (numPages() == 1) return;
    const Rect numberBox{0, LINES * (ROW_HEIGHT + GAP) - GAP, SHEET_WIDTH, PAGE_NUMBER_HEIGHT};
    sheet_->addChild(makeText(fmt::format("Page {} of {}", page_ + 1, numPages()), numberBox, 13, FADED_INK));
}

void ListView::addRow(const Row& row, const Rect& box) {
    sheet_->addChild(makeBox(box, row.highlighted ? HIGHLIGHT : COLOR_WHITE));
    if (const Ref<Texture> texture = borrowedTexture(row.icon)) {
        const auto icon = sheet_->addChild(make<Image>(texture));
        // The longer side becomes 40, so an 80 by 40 texture is drawn 40 by 20 and then centred in
        // its square.
        icon->setScale(ICON_SIZE / std::max(texture->width(), texture->height()));
        icon->setPosition(box.x + GAP + (ICON_SIZE - icon->width()) / 2, box.center().y - icon->height() / 2);
    }
    const double left = box.x + ICON_SIZE + 2 * GAP;
    const Rect titleBox = Rect::fromEdges(left, box.y + 4, box.right() - GAP, box.center().y + 1);
    const Rect detailBox = Rect::fromEdges(left, titleBox.bottom(), titleBox.right(), box.bottom() - 5);
    sheet_->addChild(makeText(row.title, titleBox, 17, INK, HAlign::LEFT));
    sheet_->addChild(makeText(row.detail, detailBox, 13, row.highlighted ? INK : FADED_INK, HAlign::LEFT));
}

void ListView::close() {
    dispose();
    params_.onClosed();
}

} // namespace platform
