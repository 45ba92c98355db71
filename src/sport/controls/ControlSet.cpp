/*
 * Builds four touch buttons for one player and arranges them in one of four layouts. `applyLayout`
 * packs the area and picture sizes into a `Grid`, whose helpers then set each button's touch area.
 * All four buttons share one input channel, which `setActive` switches together with them and
 * disposal switches back on. For split screen, an edge container turns and shrinks a layout made
 * for the whole stage.
 */
#include "sport/controls/ControlSet.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/framework/Engine.h"
#include "platform/framework/Input.h"
#include "ruze/assets/AAssets.h"
#include "ruze/utils/Utils.h"
#include "sport/controls/ControlButton.h"
#include "sport/controls/ControlsLayout.h"
#include "sport/controls/PlayerAction.h"
#include "sport/gameData/UserData.h"

namespace sport {
namespace {

constexpr double PADDING = 15;
/// Around a button's picture, inside its touch area.
constexpr int SIDE_MARGIN = 25;
constexpr int BOTTOM_MARGIN = 10;
/// Touch areas reach this much higher than two pictures.
constexpr int HEADROOM = 180;
/// From a double-width hit area's outer edge to its picture.
constexpr int WIDE_KICK_MARGIN = 35;

constexpr double ROW_JUMP_ALPHA = 0.999;
/// A stacked jump button lies over the court.
constexpr double STACKED_JUMP_ALPHA = 0.5;

/// The sizes of which every layout is made.
struct Grid {
    int width;
    int bottom;
    int pictureWidth;
    int pictureHeight;

    // For a 1000 by 640 area and 120 by 100 pictures, a column is 120 + 50 = 170 wide, the right
    // pair starts at 1000 - 340 = 660, `top` is 640 - 200 - 180 = 260 and `lowTop` is 640 - 100 -
    // 20 = 520.
    [[nodiscard]] int column() const { return pictureWidth + 2 * SIDE_MARGIN; }
    [[nodiscard]] int rightPairX() const { return width - 2 * column(); }
    [[nodiscard]] int top() const { return bottom - 2 * pictureHeight - HEADROOM; }
    [[nodiscard]] int lowTop() const { return bottom - pictureHeight - 2 * BOTTOM_MARGIN; }

    /// An area from `fromY` down to `toY`, with the picture at its foot.
    void place(ControlButton& button, int x, int areaWidth, int fromY, int toY, int pictureX = SIDE_MARGIN) const {
        // The picture's offset is relative to the area. An area from 260 to 640 puts a picture 100
        // high at 380 - 100 - 10 = 270, so it ends 10 above the area's foot.
        button.setHitTestRect(x, fromY, areaWidth, toY - fromY, pictureX, toY - fromY - pictureHeight - BOTTOM_MARGIN);
    }
    void placePair(ControlButton& first, ControlButton& second, int x, int columnWidth, int fromY) const {
        place(first, x, columnWidth, fromY, bottom);
        place(second, x + columnWidth, columnWidth, fromY, bottom);
    }
};

void layOutRow(const ControlSet& set, const Grid& grid, bool mirrored) {
    grid.placePair(set.leftBtn(), set.rightBtn(), mirrored ? grid.rightPairX() : 0, grid.column(), grid.top());
    if (mirrored)
        grid.placePair(set.kickBtn(), set.jumpBtn(), 0, grid.column(), grid.top());
    else
        grid.placePair(set.jumpBtn(), set.kickBtn(), grid.rightPairX(), grid.column(), grid.top());
    // Also undoes the half transparency that a stacked layout applied earlier to the same button.
    set.jumpBtn().graphic()->setAlpha(ROW_JUMP_ALPHA);
}

void layOutStacked(const ControlSet& set, const Grid& grid, bool mirrored) {
    const int moveX = mirrored ? grid.rightPairX() : 0;
    const int moveWidth = mirrored ? grid.column() : grid.pictureHeight + 2 * SIDE_MARGIN;
    grid.placePair(set.leftBtn(), set.rightBtn(), moveX, moveWidth, grid.lowTop());
    // The jump area spans both move buttons and ends at `lowTop`, where theirs begin, so the areas
    // do not overlap. Mirrored, with a column of 170, the picture starts at 85 + 25 = 110 and a
    // width of 120 centres it in the 340.
    grid.place(set.jumpBtn(), moveX, 2 * moveWidth, grid.top() + 2 * BOTTOM_MARGIN, grid.lowTop(),
               moveWidth / 2 + SIDE_MARGIN);
    set.jumpBtn().graphic()->setAlpha(STACKED_JUMP_ALPHA);

    const int kickWidth = 2 * grid.column();
    // The hit button takes two columns at full height, with its picture near the outer edge. With
    // a width of 340 and a picture of 120, the offset is 340 - 35 - 120 = 185 on the right side
    // and 35 on the left.
    grid.place(set.kickBtn(), mirrored ? 0 : grid.rightPairX(), kickWidth, grid.top(), grid.bottom,
               mirrored ? WIDE_KICK_MARGIN : kickWidth - WIDE_KICK_MARGIN - grid.pictureWidth);
}

} // namespace

ControlSet::ControlSet(DisplayObjectContainer& container, const Params& params) {
    const auto createButton = [&](const char* action, std::string_view iconTexture, double iconDegrees) {
        const auto icon = make<Image>(ruze::AAssets::getTexture(iconTexture));
        // The pivot is centred before use, so that the icon turns about its middle and
        // `ControlButton` can set that middle on the picture's.
        icon->centerPivot();
        icon->setRotation(degToRad(iconDegrees));
        return make<ControlButton>(
            std::string(action) + "Btn" + params.nameSuffix, container, icon,
            ControlButton::Params{.buttonAction = action, .buttonChannel = params.channel, .padding = PADDING});
    };
    // One arrow texture serves three directions by rotation.
    leftBtn_ = createButton(PlayerAction::LEFT, "btn_ico_arrow", -180);
    rightBtn_ = createButton(PlayerAction::RIGHT, "btn_ico_arrow", 0);
    jumpBtn_ = createButton(PlayerAction::JUMP, "btn_ico_arrow", -90);
    kickBtn_ = createButton(PlayerAction::KICK, params.kickIcon, 0);
}

void ControlSet::onDispose() {
    // The channel belongs to the engine's input, not to this set, so a set disposed while inactive
    // must not leave it disabled. This runs first because it reads the channel from a button.
    setChannelEnabled(true);
    for (ControlButton* button : buttons()) button->dispose();
    Object::onDispose();
}

bool ControlSet::applyLayout(std::string_view layout, const Rect& area) {
    if (!ControlsLayout::isLive(layout)) return false;

    // Any of the four would do, since every `ControlButton` uses the same background texture.
    const Texture& picture = *leftBtn_->buttonUpTexture();
    // Only the area's size is used; its x and y are ignored, and the layout starts at the
    // container's origin.
    const Grid grid{toInt(area.width), toInt(area.height), toInt(picture.width()), toInt(picture.height())};
    if (layout == ControlsLayout::ROW || layout == ControlsLayout::ROW_MIRRORED)
        layOutRow(*this, grid, layout == ControlsLayout::ROW_MIRRORED);
    else
        layOutStacked(*this, grid, layout == ControlsLayout::STACKED_MIRRORED);
    return true;
}

std::string ControlSet::singlePlayerLayout() {
    UserData& userData = UserData::current();
    // A saved value that is not a live layout is replaced too. The draw picks between the two
    // unmirrored layouts, and saving it makes later calls agree.
    if (!ControlsLayout::isLive(userData.savedSPControlsLayout()))
        userData.setSavedSPControlsLayout(ruze::Utils::fastRandom() > 0.5 ? ControlsLayout::STACKED
                                                                          : ControlsLayout::ROW);
    return userData.savedSPControlsLayout();
}

void ControlSet::setActive(bool active) {
    for (ControlButton* button : buttons()) {
        button->setEnabled(active);
        button->setVisible(active);
    }
    // Affects the whole channel, so anything else that sends on the same channel is switched as
    // well.
    setChannelEnabled(active);
}

void ControlSet::setChannelEnabled(bool enabled) const {
    // Without a current engine there is no input to switch, and the call does nothing.
    if (platform::Engine* engine = platform::Engine::current())
        engine->input().setChannelEnabled(leftBtn_->buttonChannel(), enabled);
}

void ControlSet::changeContainer(DisplayObjectContainer& container) {
    // Only the container changes; positions and touch areas stay as the last layout set them.
    for (ControlButton* button : buttons()) button->changeContainer(container);
}

Ref<Sprite> ControlSet::createEdgeContainer(Edge edge) {
    const Stage& stage = platform::Engine::instance().stage();
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();

    const auto container = make<Sprite>();
    // The pivot is the bottom left corner, so the layout's bottom line ends up on the chosen edge
    // after the turn.
    container->setPivot(0, height);
    // After a quarter turn the layout's width runs along the stage's height. On a 960 by 640 stage
    // the scale is 2/3, so 960 becomes 640 and fits exactly, and the layout reaches about 427
    // inwards.
    container->setScale(height / width);
    container->setRotation(edge == Edge::LEFT ? PI / 2 : -PI / 2);
    // At the left edge the layout's x runs downwards from the top left corner; at the right edge
    // it runs upwards from the bottom right corner.
    container->setPosition(edge == Edge::LEFT ? Point{} : Point{width, height});
    return container;
}

} // namespace sport
