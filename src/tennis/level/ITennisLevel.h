#pragma once

#include "sport/level/ILevel.h"

namespace tennis {

/// What the computer opponent sees of a tennis level.
class ITennisLevel : public sport::ILevel {
public:
    [[nodiscard]] virtual int netX() const = 0;
    /// The state of the point in play, in the level's numbering.
    [[nodiscard]] virtual int gameState() const = 0;
};

} // namespace tennis
