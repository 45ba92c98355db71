#pragma once

#include "ruze/display/Button.h"
#include "sport/Prelude.h"

#include <string_view>

namespace sport {

/// A menu button whose icon shows a touch-control layout.
class LayoutButton : public ruze::Button {
public:
    /// A new image of a layout; null for an id that is not a live one.
    [[nodiscard]] static Ref<Image> makeLayoutIcon(std::string_view layout);

    using Button::Button;

    /// An id that is not a live one leaves the icon as it is.
    void setLayout(std::string_view layout);
};

} // namespace sport
