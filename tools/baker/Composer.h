#pragma once

#include "Element.h"

#include <map>
#include <string>

namespace baker {

/// What a picture may draw on: the ids and style sheets of its own file and of the kits above it.
struct Scope {
    std::map<std::string, const Element*> definitions;
    std::string styleSheet;
    /// The declarations in the `style` of those files' roots, outermost first.
    std::string rootStyle;
};

/// Turns a picture's `<svg>` into a document that stands alone: every `<use>` expanded, every `var()` and `tween()`
/// worked out, and only the definitions that it needs. `progress` runs from 0 to 1 over an animation.
/// Throws std::invalid_argument on an unknown id or variable.
[[nodiscard]] std::string composePicture(const Element& picture, const Scope& scope, double progress);

} // namespace baker
