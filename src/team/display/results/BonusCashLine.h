#pragma once

#include "team/Prelude.h"

#include <string>

namespace ruze {
class NumberDisplay;
}

namespace team {

/// A coin badge beside a match: currency icon, plus sign and amount, side by side. It shows the amount, and pays
/// nothing.
class BonusCashLine final : public Sprite {
public:
    explicit BonusCashLine(const std::string& cashTextureName, int number = 0);

    [[nodiscard]] int cash() const;
    void setCash(int cash);

private:
    void layOut();

    Ref<Image> icon_;
    Ref<Image> plus_;
    Ref<ruze::NumberDisplay> amount_;
};

} // namespace team
