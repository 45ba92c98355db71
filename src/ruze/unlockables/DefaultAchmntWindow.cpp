/*
 * Fills a window with one tile for each achievement, then places the tiles, the title row and the
 * background. Initialization creates everything first and lays it out afterwards, because
 * resetGraphics needs the tiles, the title and the button to be there. The layout runs from the
 * tiles outwards: their area decides where the title row goes, and both decide the size of the
 * background. The tile class comes from a setting shared through classState and is tested before
 * use.
 */
#include "ruze/unlockables/DefaultAchmntWindow.h"

#include "ruze/events/GameEvent.h"
#include "ruze/unlockables/DefaultAchmntDisplay.h"
#include "ruze/utils/GridAlign.h"
#include "ruze/utils/RenderUtils.h"

#include <algorithm>

namespace ruze {
namespace {

constexpr int BUTTON_SIZE = 25;
constexpr Color BUTTON_COLOR = 0xFFFF00;
constexpr double LONE_TITLE_HEIGHT = 30;

struct TileSetting {
    DisplayClass tileClass = displayClass<DefaultAchmntDisplay>;
};

// A class can only be tested by making an object of it. The sample is disposed before the tests,
// so that a throw leaves none behind, while the Ref keeps it alive for the casts.
void requireTileClass(DisplayClass tileClass) {
    const std::string problem = "Error:(DefaultAchmntWindow.displayAchievements) displayClass ";
    const Ref<Object> sample = tileClass();
    sample->dispose();
    if (!sample.as<IAchievementDisplay>()) throw Error(problem + "does not implement IAchievementDisplay interface!");
    if (!sample.as<DisplayObject>()) throw Error(problem + "is not a DisplayObject");
}

} // namespace

void DefaultAchmntWindow::setDefaultAchDisplayClass(DisplayClass tileClass) {
    // Stored untested; a class that does not fit throws when a window next builds its tiles.
    classState<TileSetting>().tileClass = tileClass;
}

DefaultAchmntWindow::DefaultAchmntWindow(Achievements lvlAchievements) : lvlAchievements_(std::move(lvlAchievements)) {}

void DefaultAchmntWindow::initialize() {
    displayAchievements(lvlAchievements_, classState<TileSetting>().tileClass);
    windowNameTF_ = graphics()->addChild(make<TextField>(TextField::Params{
        .width = 100, .height = 25, .text = "Achievements", .fontSize = 15, .bold = true, .autoScale = true}));
    closeBtn_ = createButton();
    // An override of createButton may answer null, and the title row then has no button.
    if (closeBtn_) graphics()->addChild(closeBtn_);
    resetGraphics();
    ExternalWindow::initialize();
}

void DefaultAchmntWindow::onDispose() {
    // The tiles go before the content, so that they can take the shared roll-over out of it.
    for (const Ref<DisplayObject>& tile : std::exchange(displayObjects_, {})) tile->dispose();
    lvlAchievements_.clear();
    ExternalWindow::onDispose();
}

Ref<Button> DefaultAchmntWindow::createButton() {
    return make<Button>(Button::Params{.upState = RenderUtils::getTexture(BUTTON_SIZE, BUTTON_SIZE, BUTTON_COLOR),
                                       .text = "Back",
                                       .buttonID = GameEvent::CLOSE_WINDOW});
}

void DefaultAchmntWindow::displayAchievements(const Achievements& achievements, DisplayClass tileClass) {
    requireTileClass(tileClass);
    displayObjects_.clear();
    for (const Ref<IAchievement>& achievement : achievements) {
        const Ref<Object> tile = tileClass();
        tile.as<IAchievementDisplay>()->setAchievement(achievement);
        displayObjects_.emplace_back(graphics()->addChild(tile.as<DisplayObject>()));
    }
}

// The first pass measures the grid, and a second one moves it when it is smaller than the minimum.
// A grid of 100 by 60 in an area of 150 by 100 leaves margins of 25 and 20, so with offsets of 10
// the tiles start at 35 and 30.
Point DefaultAchmntWindow::layOutTiles() {
    const Point grid = GridAlign::left2Right(displayObjects_, gridWidth, offsetX, offsetY, spacingX, spacingY);
    const Point area{std::max<double>(grid.x, minWidth), std::max<double>(grid.y, minHeight)};
    if (alignToCenter && area != grid) {
        const Point margin = (area - grid) / 2;
        GridAlign::left2Right(displayObjects_, gridWidth, offsetX + toInt(margin.x), offsetY + toInt(margin.y),
                              spacingX, spacingY);
    }
    return area;
}

void DefaultAchmntWindow::resetGraphics() {
    const Point area = layOutTiles();
    const double titleY = offsetY + area.y + spacingY;
    // With an area of 150 by 100, the default spacings and a button 25 wide, the row is at 115,
    // the indent is 30, and the title starts at 40 and is 120 wide.
    const double indent = closeBtn_ ? closeBtn_->width() + spacingX : 0;
    if (closeBtn_) closeBtn_->setPosition(offsetX, titleY);
    windowNameTF_->setPosition(offsetX + indent, titleY);
    windowNameTF_->setWidth(area.x - indent);
    windowNameTF_->setHeight(closeBtn_ ? closeBtn_->height() : LONE_TITLE_HEIGHT);
    // Comes last, because the background's height includes the title height set just above.
    fitBackground(area);
}

void DefaultAchmntWindow::fitBackground(Point area) {
    if (background())
        background()->setSize(area.x + 2 * offsetX, area.y + 2 * offsetY + windowNameTF_->height() + spacingY);
}

} // namespace ruze
