#pragma once

#include "platform/core/Callback.h"

namespace platform {

/// Anything that a `Clock` can advance. The implementing class is an `Object`.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
    /// A clock drops what is complete.
    [[nodiscard]] virtual bool isComplete() const { return false; }
};

/// An animatable that is an object of its own, held by the clock it runs on. Disposing it cancels it.
class Animation : public Object, public IAnimatable {
public:
    /// What `Clock::removeTweens` knows the animation by.
    [[nodiscard]] virtual Object* target() const { return nullptr; }
    /// What runs next on the same clock once this is complete.
    [[nodiscard]] virtual Ref<Animation> takeFollower() { return nullptr; }
};

/// Calls a callback once after a time, unless the callback's owner ends first.
class DelayedCall final : public Animation {
public:
    DelayedCall(Callback<> callback, double seconds) : callback_(std::move(callback)), remaining_(seconds) {}

    void advanceTime(double seconds) override;
    [[nodiscard]] bool isComplete() const override { return called_ || callback_.expired(); }

private:
    Callback<> callback_;
    double remaining_;
    bool called_ = false;
};

} // namespace platform
