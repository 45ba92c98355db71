#pragma once

#include "platform/core/Animation.h"
#include "platform/core/Easing.h"

#include <vector>

namespace platform {

/// A real-valued property that a tween can move, such as `DisplayObject::X`.
template <class T>
struct Property {
    double (T::*get)() const;
    void (T::*set)(double);
};

/// Moves properties of one target to new values over a time, and ends with that target.
///
///     displayClock().tween(badge, 0.4, "easeOut").animate(Sprite::Y, 32).setDelay(1).onComplete({this, &Hud::next});
///
/// The start values are read at the first advance, after the delay and the start callback. A new tween does not cancel
/// an older one.
class Tween : public Animation {
public:
    Tween(Object* target, double seconds, Easing easing = {});

    /// Makes the tween as new, for another run.
    virtual void reset(Object* target, double seconds, Easing easing = {});

    /// The target must be a `T`.
    template <class T>
    Tween& animate(Property<T> property, double endValue) {
        T* object = dynamic_cast<T*>(target_.get());
        if (!object) return rejectTarget();
        return animate([object, property] { return (object->*property.get)(); },
                       [object, property](double value) { (object->*property.set)(value); }, endValue);
    }
    /// Moves a number that lives as long as the target does.
    Tween& animate(double& field, double endValue);
    /// Moves whatever the two functions read and write; neither is called once the target has ended.
    Tween& animate(std::function<double()> get, std::function<void(double)> set, double endValue);

    Tween& setDelay(double seconds);
    /// How often the tween runs; 0 is for ever. With `reverse`, every second run goes backwards.
    Tween& setRepeatCount(int count, bool reverse = false);
    /// Puts `next` on this tween's clock when this one completes.
    Tween& setNextTween(Ref<Tween> next);
    Tween& onStart(Callback<> callback);
    Tween& onUpdate(Callback<> callback);
    Tween& onComplete(Callback<> callback);

    [[nodiscard]] Object* target() const override { return target_; }
    [[nodiscard]] double totalTime() const { return totalTime_; }
    [[nodiscard]] double currentTime() const { return run_.currentTime; }
    /// The eased share of the way.
    [[nodiscard]] double progress() const { return run_.progress; }
    [[nodiscard]] bool isComplete() const override { return run_.complete || target_.expired(); }
    [[nodiscard]] Ref<Animation> takeFollower() override;

    void advanceTime(double seconds) override;

private:
    struct Track {
        std::function<double()> get;
        std::function<void(double)> set;
        double endValue = 0;
        double startValue = 0;
    };
    struct Run {
        std::vector<Track> tracks;
        Callback<> onStart;
        Callback<> onUpdate;
        Callback<> onComplete;
        Ref<Tween> next;
        /// Watched from the start, so that joining the clock later allocates nothing.
        Weak<Tween> watchedNext;
        double delay = 0;
        double currentTime = 0;
        double progress = 0;
        int repeatCount = 1;
        int cycle = 0;
        bool reverse = false;
        bool started = false;
        bool complete = false;
    };

    Tween& rejectTarget();
    void begin();
    void applyProgress();

    Weak<Object> target_;
    double totalTime_;
    Easing easing_;
    Run run_;
};

} // namespace platform
