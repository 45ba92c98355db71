#pragma once

#include "platform/core/Callback.h"

#include <array>
#include <cstring>
#include <tuple>

namespace platform {

/// The part of a signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    SignalBase(SignalBase&& other) noexcept : listeners_(std::exchange(other.listeners_, nullptr)) {}
    ~SignalBase();

    /// Removes one listener; an absent one is harmless.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void remove(Owner* owner, Method method) { unsubscribe(detail::objectOf(owner), identityOf(method)); }
    template <class Result, class... Params>
    void remove(Result (*function)(Params...)) {
        unsubscribe(nullptr, identityOf(function));
    }
    /// Removes every listener of one owner, lambdas included.
    void removeAll(const Object* owner);
    void removeAll();
    [[nodiscard]] int numListeners() const;

protected:
    /// The bytes of a method or function pointer; all zero for a lambda, which equals no other listener.
    using Identity = std::array<std::uintptr_t, 2>;
    using Invoker = std::function<void(void* arguments)>;

    template <class Function>
    static Identity identityOf(const Function& function) {
        Identity identity{};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof identity);
            std::memcpy(identity.data(), &function, sizeof function);
        }
        return identity;
    }
    void subscribe(const Object* owner, Identity identity, bool once, Invoker invoker);
    /// `stop`, when given, ends the dispatch after the listener that sets it.
    void notify(void* arguments, const bool* stop) const;

private:
    struct Listeners;
    void unsubscribe(const Object* owner, Identity identity);

    Listeners* listeners_ = nullptr;
};

/// Calls its listeners synchronously, in the order of subscription.
///
/// A listener is a method of an object, a lambda that an object owns, or a plain function; it takes the signal's
/// arguments or none. A method or function added twice is kept once. A listener ends with its owner. One that is
/// removed during a dispatch is not called, one that is added waits for the next, and the signal itself may be
/// destroyed by a listener.
template <class... Args>
class Signal : public SignalBase {
public:
    template <class Owner, class Function>
    void add(Owner* owner, Function function) {
        listen(owner, std::move(function), false);
    }
    template <class Owner, class Function>
    void addOnce(Owner* owner, Function function) {
        listen(owner, std::move(function), true);
    }
    /// Adds a listener without an owner, which must capture nothing that ends before the signal.
    template <class Function>
    void add(Function function) {
        listen(static_cast<Object*>(nullptr), std::move(function), false);
    }
    template <class Function>
    void addOnce(Function function) {
        listen(static_cast<Object*>(nullptr), std::move(function), true);
    }

    void dispatch(Args... args) const {
        Arguments arguments(args...);
        notify(&arguments, nullptr);
    }
    /// Dispatches until a listener has set `stop`.
    void dispatchUntil(const bool& stop, Args... args) const {
        Arguments arguments(args...);
        notify(&arguments, &stop);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Owner, class Function>
    void listen(Owner* owner, Function function, bool once) {
        subscribe(detail::objectOf(owner), identityOf(function), once, [owner, function](void* arguments) mutable {
            std::apply([&](Args&... args) { detail::callListener(owner, function, args...); },
                       *static_cast<Arguments*>(arguments));
        });
    }
};

} // namespace platform
