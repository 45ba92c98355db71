/*
 * Stacks a heading, an optional picture, a message, an optional quotation and a row of buttons,
 * passing a running y from each part to the next. The panel is finished last, when that y gives
 * its height. Buttons and the back key both end in choose, which disposes of the view before it
 * runs the chosen action.
 */
#include "platform/services/local/PromptView.h"

#include "platform/core/Numbers.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double USUAL_WIDTH = 500;
constexpr double THREE_BUTTON_WIDTH = 620;
constexpr double MESSAGE_HEIGHT = 54;
constexpr double PICTURE_HEIGHT = 150;
constexpr double QUOTATION_HEIGHT = 70;
constexpr double GAP = 10;

/// Text wraps at blanks only, and a path has none: this breaks long runs after a slash.
std::string breakLongRuns(std::string_view text) {
    constexpr int LONGEST_RUN = 44;
    std::string broken;
    int run = 0;
    for (const char character : text) {
        broken += character;
        // Counts the characters since the last blank or break. A slash that is the 50th in its run
        // gets a break after it, while one that is the 10th does not. A long run without slashes
        // stays whole.
        run = character == ' ' || character == '\n' ? 0 : run + 1;
        if (character != '/' || run < LONGEST_RUN) continue;
        broken += '\n';
        run = 0;
    }
    return broken;
}

} // namespace

void PromptView::construct() {
    ServiceView::construct();
    const double width = params_.choices.size() > 2 ? THREE_BUTTON_WIDTH : USUAL_WIDTH;
    double y = addHeading(params_.title, width);
    if (params_.picture) y = addPicture(width, y);
    panel().addChild(makeText(params_.message, {MARGIN, y, width - 2 * MARGIN, MESSAGE_HEIGHT}, 18));
    y += MESSAGE_HEIGHT;
    if (!params_.quotation.empty()) y = addQuotation(width, y);

    std::vector<Choice> buttons = params_.choices;
    // Only the copies are wrapped so that they close the view. The actions in params_ stay bare,
    // and onBackKey hands those to choose itself.
    for (Choice& button : buttons) button.action = {this, [this, action = button.action] { choose(action); }};
    addButtons(buttons, width, y + GAP);
    finishPanel(width, y + GAP + BUTTON_HEIGHT + MARGIN);
}

double PromptView::addPicture(double panelWidth, double y) {
    constexpr double FRAME = 2;
    const auto image = make<Image>(params_.picture);
    // The height is fixed and the width follows: a 400 by 300 picture is drawn 200 by 150, inside
    // a frame of 204 by 154.
    image->setScale(PICTURE_HEIGHT / image->height());
    image->setPosition(half(panelWidth - image->width()), y + FRAME);
    const Rect frame = image->bounds().inflated(FRAME, FRAME);
    // The frame is a solid rectangle, so it must be added before the image, or it would cover it.
    panel().addChild(make<Quad>(frame.width, frame.height, INK))->setPosition(frame.x, frame.y);
    panel().addChild(image);
    return frame.bottom();
}

double PromptView::addQuotation(double panelWidth, double y) {
    const Rect box{MARGIN, y, panelWidth - 2 * MARGIN, QUOTATION_HEIGHT};
    panel().addChild(makeBox(box, COLOR_WHITE));
    // The breaks go into the drawn text alone; the quotation in params_ is unchanged.
    panel().addChild(makeText(breakLongRuns(params_.quotation), box.inflated(-GAP, -4), 15));
    return box.bottom() + 4;
}

void PromptView::onBackKey() {
    // Without a cancelling choice the first one is taken, so the list of choices must not be
    // empty.
    const auto cancel = std::ranges::find(params_.choices, Role::CANCEL, &Choice::role);
    choose((cancel == params_.choices.end() ? params_.choices.front() : *cancel).action);
}

void PromptView::choose(const Callback<>& action) {
    // The view goes first, so an action that opens another view does not find this one still up.
    dispose();
    action();
}

} // namespace platform
