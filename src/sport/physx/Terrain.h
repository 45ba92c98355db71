#pragma once

#include "ruze/objects/Boundary.h"

namespace sport {

/// A floor, wall or ceiling, for figures and ball alike.
class Terrain : public ruze::Boundary {
public:
    using Boundary::Boundary;

protected:
    void createFilter() override;
};

} // namespace sport
