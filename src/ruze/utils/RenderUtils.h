#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"
#include "ruze/Prelude.h"

#include <cstdint>
#include <vector>

namespace platform {
class RenderTexture;
}

namespace ruze {

/// Plain textures made at run time, and pictures of the stage.
class RenderUtils {
public:
    static constexpr Color DEFAULT_COLOR = 0x008000;
    static constexpr int DEFAULT_JPG_QUALITY = 80;

    RenderUtils() = delete;

    /// An opaque rectangle.
    [[nodiscard]] static Ref<Texture> getTexture(int width, int height, Color color = DEFAULT_COLOR);
    /// A disc that fills a transparent square.
    [[nodiscard]] static Ref<Texture> getCircleTexture(int radius, Color color = DEFAULT_COLOR);

    /// The whole stage as it is now, at the size of the back buffer. What the stage leaves uncovered is transparent, or
    /// else has the stage's colour. Nothing of it reaches the window, so a caller may dress the stage up for the
    /// picture.
    [[nodiscard]] static platform::Bitmap takeScreenShot(double scale = 1, bool transparent = true);
    /// The same into the top left corner of `destination`, which keeps its size and is answered.
    static platform::Bitmap& takeScreenShot(platform::Bitmap& destination, double scale = 1, bool transparent = true);

    [[nodiscard]] static std::vector<std::uint8_t> encodeBitmapAsJPG(const platform::Bitmap& bitmap,
                                                                     int quality = DEFAULT_JPG_QUALITY);
    /// Offers the picture to the user as "image.jpg".
    static void saveBitmapAsJPG(const platform::Bitmap& bitmap, int quality = DEFAULT_JPG_QUALITY);

    /// Draws the sprite's content so that the stage's area, scaled, would fill the texture. Throws Error without a GPU.
    static void renderToTexture(platform::RenderTexture& texture, Sprite& sprite, double scaleX = 1, double scaleY = 1,
                                bool useClearColor = false, Color clearColor = platform::COLOR_BLACK);
};

} // namespace ruze
