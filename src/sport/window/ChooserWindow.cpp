/*
 * Supplies the common parts of windows in which one button out of several is on. A subclass adds
 * its choices, marks the current one and then adds a title and a panel in the size it has worked
 * out.
 */
#include "sport/window/ChooserWindow.h"

#include "ruze/events/GameEvent.h"
#include "sport/display/Skin.h"

namespace sport {

ChooserWindow::ChooserWindow(double barrierAlpha, Value params) : ExternalWindow(std::move(params)) {
    setBarrierAlpha(barrierAlpha);
    setCloseOnBarrierClick(false);
}

void ChooserWindow::markChoice(const std::string& id) {
    // An id that no button has switches them all off.
    for (const auto& button : choices_) button->setState(button->buttonID() == id);
}

TextField& ChooserWindow::addTitle(const std::string& text, double width, double y) {
    const auto title = makeText({.width = width, .height = 30, .text = text, .fontSize = 20, .bold = true});
    title->setY(y);
    return *graphics()->addChild(title);
}

void ChooserWindow::addPanel(double width, double height) {
    setBackground(makePanel());
    background()->setSize(width, height);
    const auto ok =
        makeButton({.texture = "btn_round_bg", .icon = "btn_ico_okay", .buttonID = ruze::GameEvent::CLOSE_WINDOW});
    // On a panel 200 high, a button 40 high gets y 180 and so reaches 20 below the edge.
    ok->setPosition(half(width - ok->width()), height - half(ok->height()));
    graphics()->addChild(ok);
}

} // namespace sport
