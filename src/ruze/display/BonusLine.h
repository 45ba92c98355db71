#pragma once

#include "ruze/Prelude.h"

#include <string>

namespace ruze {

class NumberDisplay;

/// A reward label: a plus sign, an amount and a currency icon. The whole line lies left of its origin.
class BonusLine : public Sprite {
public:
    /// These take effect at the next change of the amount or the icon.
    int offsetX = 0;
    int offsetY = 5;
    int spacingX = 0;

    explicit BonusLine(const std::string& cashTextureName, int number = 0, int maxNumber = 3);

    /// The amount last set, unclamped. A negative one shows its minus in place of the plus sign.
    [[nodiscard]] int cash() const;
    void setCash(int cash);
    void setCashIconTextureName(const std::string& name);

protected:
    void construct() override;

private:
    void layOut();

    Ref<Image> cashIcon_;
    Ref<Image> plusIcon_;
    Ref<NumberDisplay> amount_;
};

} // namespace ruze
