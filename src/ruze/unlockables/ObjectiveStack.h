#pragma once

#include "ruze/unlockables/IObjectiveDisplay.h"
#include "ruze/unlockables/Objective.h"

#include <optional>

namespace ruze {

/// Objectives that are worked on one after the other.
class ObjectiveStack final : public Object {
public:
    static constexpr const char* NO_OBJECTIVES_MSG = "All Objectives Completed";

    /// Whether the first objective follows the last.
    bool isCircular = false;

    /// When no objective is active, the stack's first one becomes so.
    void addObjective(Ref<Objective> objective);
    /// Answers the objective that is active now. A completed stack starts again.
    Objective* moveToNextObjective();
    /// Tests the active objective's requirements; false without one.
    bool checkActiveObjective();

    [[nodiscard]] const std::vector<Ref<Objective>>& stack() const { return stack_; }
    [[nodiscard]] Objective* activeObjective() const;
    /// True once the stack has moved past its last objective; never for an empty one.
    [[nodiscard]] bool completed() const { return !stack_.empty() && !activeIndex_; }
    /// The active objective's progress, cut to a whole number; without one, 100 when completed and else 0.
    [[nodiscard]] int percentageUnlocked() const;

    [[nodiscard]] IObjectiveDisplay* objectiveDisplay() const { return display_; }
    /// Links a display, or none, and shows it the active objective.
    void setObjectiveDisplay(IObjectiveDisplay* display);
    /// Brings the display's progress up to date.
    void updateDisplay();

private:
    /// Disposes the objectives.
    void onDispose() override;

    std::vector<Ref<Objective>> stack_;
    std::optional<std::size_t> activeIndex_;
    Weak<IObjectiveDisplay> display_;
};

} // namespace ruze
