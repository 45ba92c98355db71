#pragma once

#include "ruze/objects/Boundary.h"
#include "tennis/Prelude.h"

namespace tennis {

/// The post in the middle of the court. Only the ball meets it; figures are stopped by a PlayerBoundary.
/// Its origin is the centre of its round top, and its height runs from there down to its foot.
class Net final : public ruze::Boundary {
public:
    Signal<> onNetTouched_Sig;

    Net();

    [[nodiscard]] int netWidth() const { return toInt(image_->width()) + 2 * enlarging; }

private:
    /// How far the body reaches beyond the picture.
    static constexpr int enlarging = 1;

    void defineBody() override;
    void createShape() override;
    void createFilter() override;
    void handleBeginContact(const platform::Contact& contact) override;
    void onDispose() override;

    Ref<Image> image_;
};

} // namespace tennis
