/*
 * Lays out a row of equal buttons that a subclass supplies and fits a panel and a close button
 * around it. All sizes are taken from the row's first button.
 */
#include "sport/window/MatchOptionsWindow.h"

#include "ruze/events/GameEvent.h"
#include "ruze/utils/GridAlign.h"
#include "sport/display/Skin.h"

namespace sport {
namespace {

constexpr int GAP = 15;

} // namespace

MatchOptionsWindow::MatchOptionsWindow(std::string preset, Value params)
    : ExternalWindow(std::move(params)), preset_(std::move(preset)) {
    setCloseOnBarrierClick(false);
}

Ref<Button> MatchOptionsWindow::makeActionButton(const std::string& icon, const std::string& action) {
    return makeButton({.texture = "btn_maly_bg1", .icon = icon, .gameAction = action});
}

void MatchOptionsWindow::initialize() {
    // The row must not be empty and its first entry must not be null, because the panel is
    // measured by it.
    const Row row = createButtons();
    for (const Ref<Button>& button : row)
        if (button) graphics()->addChild(button);
    // Null entries count as places, so the panel keeps room for them.
    const int places = static_cast<int>(row.size());
    ruze::GridAlign::left2Right(row, places, GAP, GAP, GAP, GAP);

    setBackground(makePanel());
    // Four places with buttons 80 wide give 15 + 4 * 95 = 395.
    background()->setWidth(GAP + places * (row.front()->width() + GAP));
    background()->setHeight(row.front()->height() + 2 * GAP);

    const auto closeBtn = graphics()->addChild(
        makeButton({.texture = "btn_round_bg", .icon = "btn_ico_cancel", .gameAction = ruze::GameEvent::CLOSE_WINDOW}));
    closeBtn->setPosition(background()->width() - half(closeBtn->width()), -half(closeBtn->height()));

    ExternalWindow::initialize();
}

} // namespace sport
