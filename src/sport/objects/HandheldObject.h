#pragma once

#include "platform/display/Sprite.h"
#include "sport/Prelude.h"

#include <string_view>

namespace sport {

/// A racket, or whatever stands in for one, with its grip at the origin.
class HandheldObject : public Sprite {
public:
    explicit HandheldObject(std::string_view textureName);

    [[nodiscard]] Image& image() const { return *image_; }
    void setTexture(std::string_view textureName);

private:
    Ref<Image> image_;
};

} // namespace sport
