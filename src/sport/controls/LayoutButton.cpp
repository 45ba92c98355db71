/*
 * Maps the four live layout ids to two textures, the mirrored layouts being flipped copies of the
 * plain ones.
 */
#include "sport/controls/LayoutButton.h"

#include "sport/controls/ControlsLayout.h"
#include "sport/display/Skin.h"

namespace sport {

// Ids are compared by their characters, so "layout_1" gives a picture while "layout1" gives null,
// on which setLayout does not call setIcon.
Ref<Image> LayoutButton::makeLayoutIcon(std::string_view layout) {
    if (layout == ControlsLayout::ROW) return makeImage("btn_ico_controls1");
    if (layout == ControlsLayout::ROW_MIRRORED) return makeMirroredImage("btn_ico_controls1");
    if (layout == ControlsLayout::STACKED) return makeImage("btn_ico_controls2");
    if (layout == ControlsLayout::STACKED_MIRRORED) return makeMirroredImage("btn_ico_controls2");
    return nullptr;
}

void LayoutButton::setLayout(std::string_view layout) {
    if (const Ref<Image> picture = makeLayoutIcon(layout)) setIcon(picture);
}

} // namespace sport
