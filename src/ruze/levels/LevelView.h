#pragma once

#include "platform/framework/View.h"

namespace ruze {

/// A level's default view. It places static art once and leaves it alone from then on.
class LevelView : public platform::View {
public:
    using View::View;

protected:
    platform::Art& createArt(platform::SpriteObject& object) override;
};

} // namespace ruze
