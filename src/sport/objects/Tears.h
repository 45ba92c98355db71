#pragma once

#include "platform/framework/Target.h"
#include "sport/Prelude.h"

namespace platform {
class State;
}

namespace ruze {
class ArtFollower;
}

namespace sport {

class QelPlayer;
class QelPlayerSelect;

/// The two jets of tears of a level, which go to whoever has lost. They start hidden.
class Tears final : public Object {
public:
    /// Adds both jets to the level, in that draw group.
    Tears(platform::State& level, int group);

    void showOn(QelPlayer& figure);
    void showOn(QelPlayerSelect& figure);
    void hide();

    /// The jet to the left, and the one to the right.
    [[nodiscard]] ruze::ArtFollower& tearsOverlay() const { return *tearsOverlay_; }
    [[nodiscard]] ruze::ArtFollower& tearsOverlay2() const { return *tearsOverlay2_; }

private:
    void show(const platform::Target& figure, bool facesRight);

    Ref<ruze::ArtFollower> tearsOverlay_;
    Ref<ruze::ArtFollower> tearsOverlay2_;
};

} // namespace sport
