#pragma once

#include "ruze/display/NumberDisplay.h"
#include "team/Prelude.h"

#include <optional>
#include <string>

namespace team {

/// The pieces that every result display is made of: the digits with the suffix "b", in which a match that is not
/// played reads as a minus, their colon, and a team's flag.
struct ResultDigits {
    ResultDigits() = delete;

    [[nodiscard]] static Ref<ruze::NumberDisplay>
    make(int maxDigits, int number = 0, ruze::NumberDisplay::Registration registration = ruze::NumberDisplay::TOP_LEFT);
    [[nodiscard]] static Ref<Image> makeColon();
    /// The default flag for a side that is not decided.
    [[nodiscard]] static Ref<Image> makeFlag(const std::optional<std::string>& teamID);
    static void setFlag(Image& flag, const std::optional<std::string>& teamID);
    /// The height of a digit, unscaled.
    [[nodiscard]] static double digitHeight();
};

} // namespace team
