#pragma once

#include "platform/render/Texture.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Value;

/// Named pictures that share a few pages, so that they draw in one batch.
class TextureAtlas : public Object {
public:
    using PageLoader = std::function<Bitmap(const std::string& fileName)>;

    /// Reads an atlas description. Throws Error when it is malformed.
    [[nodiscard]] static Ref<TextureAtlas> fromDescription(const Value& description, const PageLoader& loadPage);

    /// Files the texture under its name.
    void addTexture(Ref<Texture> texture);

    /// Null for an unknown name.
    [[nodiscard]] Ref<Texture> getTexture(std::string_view name) const;
    /// The frames of an animation, in order: all textures named `prefix` followed by a number.
    [[nodiscard]] std::vector<Ref<Texture>> getFrames(std::string_view prefix) const;
    /// In alphabetical order.
    [[nodiscard]] std::vector<std::string> getNames() const;

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

} // namespace platform
