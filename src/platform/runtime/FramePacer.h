#pragma once

namespace platform {

/// Says when to update and when to draw. Updates come at a fixed rate; a machine that falls behind skips drawings.
class FramePacer {
public:
    static constexpr double DEFAULT_RATE = 60;
    static constexpr int MOST_SKIPPED_DRAWINGS = 5;

    /// Updates a second.
    [[nodiscard]] double rate() const { return rate_; }
    void setRate(double rate, double now);
    [[nodiscard]] double period() const { return 1 / rate_; }
    [[nodiscard]] double nextUpdateTime() const { return origin_ + (updates_ + 1) / rate_; }

    /// Forgets the updates that were missed; the next is due a period from now.
    void restart(double now);
    /// True when an update is due, which then counts as done.
    [[nodiscard]] bool takeUpdate(double now);
    /// After an update: false while the next one is overdue, but only so often in a row. Then the game slows down.
    [[nodiscard]] bool takeDrawing(double now);

private:
    [[nodiscard]] bool isDue(double now) const;

    double rate_ = DEFAULT_RATE;
    double origin_ = 0;
    /// Since the origin. Counting, unlike adding up periods, gathers no rounding error.
    double updates_ = 0;
    int skippedDrawings_ = 0;
};

} // namespace platform
