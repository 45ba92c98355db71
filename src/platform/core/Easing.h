#pragma once

#include <functional>
#include <string>

namespace platform {

/// Maps the share of a tween's time that has passed, 0 to 1, to the share of its way.
class Easing {
public:
    using Function = std::function<double(double)>;

    /// By name: "linear", "easeIn", "easeOut", "easeInOut", "easeInBack", "easeOutBack" or "easeInOutBack".
    /// Any other raises `ArgumentError`.
    Easing(const char* name = "linear");
    Easing(const std::string& name) : Easing(name.c_str()) {}
    /// By function, under the name "custom". An empty one raises `ArgumentError`.
    explicit Easing(Function function);

    [[nodiscard]] const char* name() const { return name_; }
    [[nodiscard]] double operator()(double ratio) const { return function_(ratio); }

private:
    const char* name_ = "custom";
    Function function_;
};

} // namespace platform
