/*
 * Keeps a signal's listeners in a heap block that can outlive the signal. Removal only marks a
 * slot, and `tidy()` erases marked or ownerless-by-expiry slots once no dispatch is running. A
 * listener may therefore add, remove or destroy the signal while `notify()` walks the list.
 */
#include "platform/core/Signal.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

struct SignalBase::Listeners {
    struct Slot {
        Weak<const Object> owner;
        Identity identity;
        Invoker invoke;
        bool once = false;
        bool removed = false;

        [[nodiscard]] bool active() const { return !removed && !owner.expired(); }
        [[nodiscard]] bool is(const Object* object, const Identity& function) const {
            // `active()` comes first because an ended owner reads as null and would otherwise
            // match a listener without an owner.
            return active() && owner.get() == object && identity == function;
        }
    };

    /// Keeps the slots in place, and the list alive, while listeners run.
    class Dispatch {
    public:
        explicit Dispatch(Listeners& listeners) : listeners_(listeners) { ++listeners_.dispatches; }
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
        ~Dispatch() {
            --listeners_.dispatches;
            // Must stay last, since it may delete the list.
            listeners_.tidy();
        }

    private:
        Listeners& listeners_;
    };

    template <class Predicate>
    void removeIf(Predicate predicate) {
        for (const auto& slot : slots)
            if (predicate(*slot)) slot->removed = true;
        tidy();
    }

    // Nested dispatches each add to `dispatches`, so only the outermost one to finish cleans up.
    // Callers must not touch the list afterwards.
    void tidy() {
        if (dispatches > 0) return;
        if (orphaned)
            delete this;
        else
            std::erase_if(slots, [](const auto& slot) { return !slot->active(); });
    }

    std::vector<std::unique_ptr<Slot>> slots;
    int dispatches = 0;
    bool orphaned = false;
};

SignalBase::~SignalBase() {
    if (!listeners_) return;
    // Set before `removeAll()`, whose `tidy()` then deletes the list, or leaves that to the
    // running dispatch.
    listeners_->orphaned = true;
    removeAll();
}

void SignalBase::removeAll(const Object* owner) {
    if (listeners_) listeners_->removeIf([owner](const auto& slot) { return slot.owner.get() == owner; });
}

void SignalBase::removeAll() {
    if (listeners_) listeners_->removeIf([](const auto&) { return true; });
}

int SignalBase::numListeners() const {
    if (!listeners_) return 0;
    return static_cast<int>(std::ranges::count_if(listeners_->slots, [](const auto& slot) { return slot->active(); }));
}

void SignalBase::subscribe(const Object* owner, Identity identity, bool once, Invoker invoker) {
    if (!listeners_) listeners_ = new Listeners;
    auto& slots = listeners_->slots;
    const auto isSame = [&](const auto& slot) { return slot->is(owner, identity); };
    // An all-zero identity skips the search, so lambdas are always added. For a duplicate the
    // first slot stays, along with its `once`.
    if (identity != Identity{} && std::ranges::any_of(slots, isSame)) return;
    slots.push_back(std::make_unique<Listeners::Slot>(Listeners::Slot{owner, identity, std::move(invoker), once}));
    listeners_->tidy();
}

void SignalBase::unsubscribe(const Object* owner, Identity identity) {
    if (listeners_) listeners_->removeIf([&](const auto& slot) { return slot.is(owner, identity); });
}

void SignalBase::notify(void* arguments, const bool* stop) const {
    if (!listeners_) return;
    Listeners& listeners = *listeners_;
    const Listeners::Dispatch dispatch(listeners);
    // Fixed before the loop: if the first of two listeners adds a third, the count remains 2 and
    // the third waits.
    const std::size_t count = listeners.slots.size();
    for (std::size_t i = 0; i < count && !(stop && *stop); ++i) {
        Listeners::Slot& slot = *listeners.slots[i];
        if (!slot.active()) continue;
        // Marked before the call, so a nested dispatch skips it and the listener can subscribe
        // itself again.
        if (slot.once) slot.removed = true;
        slot.invoke(arguments);
    }
}

} // namespace platform
