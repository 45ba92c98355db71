/*
 * Looks up easing curves by name in a fixed table, or wraps a given function. Only the linear and
 * the inward curves are written out; the templates derive the outward and two-sided forms from
 * them.
 */
#include "platform/core/Easing.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {
namespace {

using Curve = double (*)(double);

double linear(double ratio) { return ratio; }
double cubic(double ratio) { return ratio * ratio * ratio; }
double back(double ratio) {
    constexpr double OVERSHOOT = 1.70158; // swings out by a tenth of the way
    return ratio * ratio * ((OVERSHOOT + 1) * ratio - OVERSHOOT);
}

template <Curve IN>
double out(double ratio) {
    // Mirrors the curve in both time and way: cubic at 0.5 gives 1 - 0.125 = 0.875.
    return 1 - IN(1 - ratio);
}

template <Curve IN>
double inOut(double ratio) {
    // Each half covers half the way at double pace, and they meet at 0.5. Cubic at 0.25 gives
    // 0.125 / 2 = 0.0625.
    return ratio < 0.5 ? IN(2 * ratio) / 2 : 0.5 + out<IN>(2 * ratio - 1) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

constexpr std::array<NamedCurve, 7> CURVES{{
    {"linear", linear},
    {"easeIn", cubic},
    {"easeOut", out<cubic>},
    {"easeInOut", inOut<cubic>},
    {"easeInBack", back},
    {"easeOutBack", out<back>},
    {"easeInOutBack", inOut<back>},
}};

} // namespace

Easing::Easing(const char* name) {
    const auto* found = std::ranges::find(CURVES, name, &NamedCurve::name);
    if (found == CURVES.end()) throw ArgumentError(std::string("Invalid transiton: ") + name);
    // Points at the table's literal, which lasts for the whole run and is null-terminated; the
    // caller's string may end sooner.
    name_ = found->name.data();
    function_ = found->curve;
}

Easing::Easing(Function function) : function_(std::move(function)) {
    if (!function_) throw ArgumentError("Transition must be either a string or a function");
}

} // namespace platform
