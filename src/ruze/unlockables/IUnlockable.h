#pragma once

namespace ruze {

/// Anything that can unlock. Once it has, it stays unlocked.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;

    [[nodiscard]] virtual bool unlocked() const = 0;
    /// The progress, from 0 to 1.
    [[nodiscard]] virtual double getUnlockedRatio() const = 0;
    /// Unlocks when the conditions hold. A deep check tests them anew; a shallow one trusts their latches.
    virtual bool checkUnlocked(bool deepCheck = false) = 0;
};

} // namespace ruze
