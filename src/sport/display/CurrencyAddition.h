#pragma once

#include "ruze/display/BonusLine.h"

namespace sport {

/// A badge for a gain or a loss: a signed amount and a currency icon, lying left of its origin.
class CurrencyAddition : public ruze::BonusLine {
public:
    static constexpr int MAX_DIGITS = 7;

    explicit CurrencyAddition(const std::string& iconTextureName, int cash = 0)
        : BonusLine(iconTextureName, cash, MAX_DIGITS) {}
};

} // namespace sport
