#pragma once

#include "ruze/display/Picture.h"

#include <string>

namespace ruze {

/// The notice of an unlocked achievement. Once on the stage it slides right by its own width, stays two seconds, slides
/// back and disposes itself; so its owner puts it just outside the left edge.
class DefaultAchmntPopUp : public Sprite {
public:
    explicit DefaultAchmntPopUp(const std::string& title, const TextureArg& iconTexture = {});

protected:
    void construct() override;

    /// Runs once, when the notice first reaches the stage.
    virtual void initialize();
    virtual void updateSize();
    void setTitle(const std::string& title);
    /// Replaces the panel behind the title.
    void setPanel(const Ref<Scale9Image>& panel);

    [[nodiscard]] TextField& titleTF() const { return *titleTF_; }

private:
    Ref<Sprite> graphics_;
    Ref<Scale9Image> bkgImage_;
    Ref<Image> achIcon_;
    Ref<TextField> titleTF_;
};

} // namespace ruze
