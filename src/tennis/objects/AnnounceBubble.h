#pragma once

#include "platform/framework/SpriteObject.h"

namespace tennis {

/// The picture of a call. It pops up over its position, rises, fades and leaves the level; without its texture it
/// leaves at once. The two times are in seconds of the engine clock.
class AnnounceBubble final : public platform::SpriteObject {
public:
    AnnounceBubble(std::string name, std::string bubbleTextureName, double popAnimTime, double moveAnimTime,
                   const platform::ObjectParams& params = {});

private:
    void initialize() override;
    void onDispose() override;

    std::string textureName_;
    double popAnimTime_;
    double moveAnimTime_;
};

} // namespace tennis
