#pragma once

namespace ruze {

class IObjective;

/// Shows the active objective of one slot.
class IObjectiveDisplay {
public:
    virtual ~IObjectiveDisplay() = default;

    virtual void displayObjective(IObjective& objective) = 0;
    virtual void displayNoObjective() = 0;
    /// From 0 to 100.
    virtual void setPercentageUnlocked(int percentage) = 0;
};

} // namespace ruze
