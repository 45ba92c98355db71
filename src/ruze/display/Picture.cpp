/*
 * Looks up textures by name and makes images of them; an unknown name gives an empty TextureArg,
 * but an error from makeImage().
 */
#include "ruze/display/Picture.h"

#include "ruze/assets/AAssets.h"

namespace ruze {

TextureArg::TextureArg(const std::string& name) : Ref(AAssets::getTexture(name)) {}

Ref<Image> makeImage(const std::string& textureName) {
    const TextureArg texture(textureName);
    if (!texture) throw ArgumentError("[Picture] there is no texture named \"" + textureName + "\"");
    return make<Image>(texture);
}

} // namespace ruze
