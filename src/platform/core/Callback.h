#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <memory>

namespace platform {

namespace detail {
/// Calls a function, or a method of `owner`, with the arguments or, when it takes none, without them.
template <class Owner, class Function, class... Args>
void callListener([[maybe_unused]] Owner* owner, Function& function, [[maybe_unused]] Args&... args) {
    if constexpr (std::is_member_function_pointer_v<std::remove_cv_t<Function>>) {
        if constexpr (std::is_invocable_v<Function&, Owner*, Args&...>)
            (owner->*function)(args...);
        else
            (owner->*function)();
    } else if constexpr (std::is_invocable_v<Function&, Args&...>) {
        function(args...);
    } else {
        function();
    }
}
} // namespace detail

/// A function to be called later that does nothing once its owner has ended: `{this, &Menu::onPlay}` or
/// `{this, [this] { ... }}`. It may ignore the arguments, and may replace or clear itself while it runs.
/// Calling an empty callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Owner, class Function>
    Callback(Owner* owner, Function function)
        : owner_(detail::objectOf(owner)),
          function_(std::make_shared<const std::function<void(Args...)>>(
              [owner, function](Args... args) mutable { detail::callListener(owner, function, args...); })) {}
    /// A callback without an owner, for a function that captures nothing that could end before it.
    template <class Function>
    requires(!std::same_as<Function, Callback> &&
             (std::is_invocable_v<Function&, Args&...> || std::is_invocable_v<Function&>)) Callback(Function function)
        : Callback(static_cast<Object*>(nullptr), std::move(function)) {}

    /// True when a call would reach a function.
    explicit operator bool() const { return function_ && !owner_.expired(); }
    /// True when the callback had an owner, which has ended.
    [[nodiscard]] bool expired() const { return owner_.expired(); }

    void operator()(Args... args) const {
        if (!*this) return;
        // Held apart, since it may replace or clear this callback; sharing it spares a copy of the function.
        const auto running = function_;
        (*running)(args...);
    }

private:
    Weak<const Object> owner_;
    std::shared_ptr<const std::function<void(Args...)>> function_;
};

} // namespace platform
