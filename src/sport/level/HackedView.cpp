/*
 * Sets the root's alpha just below 1 once the base has built it, and empties `viewRoot()` before
 * the base's disposal runs.
 */
#include "sport/level/HackedView.h"

#include "platform/display/Sprite.h"

namespace sport {
namespace {

constexpr double NEARLY_OPAQUE = 0.999;

} // namespace

void HackedView::construct() {
    View::construct();
    root().setAlpha(NEARLY_OPAQUE);
}

void HackedView::onDispose() {
    viewRoot().removeChildren();
    View::onDispose();
}

} // namespace sport
