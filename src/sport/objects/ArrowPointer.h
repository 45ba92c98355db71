#pragma once

#include "ruze/objects/ArtFollower.h"

namespace sport {

/// An arrow that points away from the object it follows.
class ArrowPointer : public ruze::ArtFollower {
public:
    explicit ArrowPointer(platform::Target linkedObject);

    /// In radians, clockwise from the right.
    [[nodiscard]] double direction() const;
    void setDirection(double radians);
};

} // namespace sport
