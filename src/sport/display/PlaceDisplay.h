#pragma once

#include "platform/framework/SpriteObject.h"
#include "sport/Prelude.h"

namespace ruze {
class NumberDisplay;
}

namespace sport {

/// A final place on a medal, centred on its position: gold, silver or bronze for the first three, else green.
class PlaceDisplay : public platform::SpriteObject {
public:
    explicit PlaceDisplay(std::string name, const platform::ObjectParams& params = {});

    [[nodiscard]] int place() const;
    void setPlace(int place);

protected:
    void initialize() override;
    void onDispose() override;

private:
    Ref<Image> medal_;
    Ref<ruze::NumberDisplay> number_;
};

} // namespace sport
