#pragma once

#include "platform/framework/View.h"

namespace sport {

/// A view that keeps all art up to date, static or not, and at its end lets go of the art without disposing it.
class HackedView : public platform::View {
public:
    using View::View;

protected:
    void construct() override;
    void onDispose() override;
};

} // namespace sport
