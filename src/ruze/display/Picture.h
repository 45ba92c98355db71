#pragma once

#include "ruze/Prelude.h"

#include <string>

namespace ruze {

/// An argument that is a texture, the name of a registered one, or nothing.
class TextureArg : public Ref<Texture> {
public:
    TextureArg() = default;
    TextureArg(std::nullptr_t) {}
    TextureArg(Texture* texture) : Ref(texture) {}
    TextureArg(const Ref<Texture>& texture) : Ref(texture) {}
    TextureArg(const char* name) : TextureArg(std::string(name)) {}
    TextureArg(const std::string& name);
};

/// A new image of a registered texture. Throws ArgumentError for an unknown name.
[[nodiscard]] Ref<Image> makeImage(const std::string& textureName);

/// An argument that is a display object, the name of a registered texture to make an image of, or nothing.
class Picture : public Ref<DisplayObject> {
public:
    Picture() = default;
    Picture(std::nullptr_t) {}
    template <std::derived_from<DisplayObject> T>
    Picture(T* object) : Ref(object) {}
    template <std::derived_from<DisplayObject> T>
    Picture(const Ref<T>& object) : Ref(object) {}
    Picture(const char* textureName) : Ref(makeImage(textureName)) {}
    Picture(const std::string& textureName) : Ref(makeImage(textureName)) {}
};

} // namespace ruze
