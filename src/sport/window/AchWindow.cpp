/*
 * Gives the base achievements window the game's look and arranges it around its tiles. The
 * constructor sets the grid, initialize dresses the title and the close button, and resetGraphics
 * does the measuring and placing.
 */
#include "sport/window/AchWindow.h"

#include "ruze/utils/locale/Translate.h"
#include "sport/display/Skin.h"

namespace sport {
namespace {

constexpr int TILES_PER_ROW = 7;
constexpr int TILE_SPACING = 20;
constexpr int MARGIN = 20;
constexpr int MIN_WIDTH = 200;

} // namespace

AchWindow::AchWindow(Achievements achievements) : DefaultAchmntWindow(std::move(achievements)) {
    spacingX = spacingY = TILE_SPACING;
    gridWidth = TILES_PER_ROW;
}

void AchWindow::initialize() {
    minWidth = MIN_WIDTH;
    setBackground(makePanel());
    DefaultAchmntWindow::initialize();

    windowNameTF()->setText(ruze::translate("ACHIEVEMENTS"));
    windowNameTF()->setFontName(GAME_FONT);
    closeBtn()->setText("");
    closeBtn()->setTexture("btn_round_bg");
    closeBtn()->setIcon(makeMirroredImage("btn_ico_cancel"));
    styleButton(*closeBtn());

    // resetGraphics places the title by these offsets, so they must be set before it runs.
    offsetX = offsetY = MARGIN;
    resetGraphics();
}

void AchWindow::resetGraphics() {
    const Point area = layOutTiles();
    TextField& title = *windowNameTF();
    title.setPosition(offsetX, offsetY + area.y + spacingY);
    title.setFontSize(23);
    title.setWidth(area.x);
    title.setHeight(30);
    fitBackground(area);
    // Read from the panel's width, so this has to follow fitBackground. Half of the button then
    // stands out over the corner.
    closeBtn()->setPosition(background()->width() - half(closeBtn()->width()), -half(closeBtn()->height()));
}

} // namespace sport
