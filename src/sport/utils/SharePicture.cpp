#include "sport/utils/SharePicture.h"

#include "platform/display/Display.h"
#include "platform/render/ImageCodec.h"
#include "ruze/utils/RenderUtils.h"
#include "sport/display/Skin.h"

#include <array>

namespace sport {
namespace {

constexpr double TITLE_SCALE = 0.55;
/// Any larger, it would cover the upper semi-final.
constexpr double BRACKET_TITLE_SCALE = 0.4;
constexpr double ADDRESS_WIDTH = 300;
constexpr double ADDRESS_HEIGHT = 30;
constexpr double ADDRESS_FONT_SIZE = 18;
/// The code is drawn finer than the stage's points, to stay sharp in a large picture.
constexpr int CODE_POINTS_PER_MODULE = 3;
constexpr int CODE_PIXELS_PER_POINT = 2;

/// A place at the stage's edge.
struct Spot {
    HAlign across;
    VAlign down;
    Point margin{};
};

struct Arrangement {
    Spot title;
    /// None to leave the code out; it still gives the logo its size.
    std::optional<Spot> code;
    double codeScale;
    Spot logo;
    Spot address;
};

constexpr Spot TITLE_ON_TOP{HAlign::CENTER, VAlign::TOP, {0, 10}};
constexpr Spot TOP_LEFT{HAlign::LEFT, VAlign::TOP, {5, 5}};
constexpr Spot TOP_RIGHT{HAlign::RIGHT, VAlign::TOP, {5, 5}};
constexpr Spot BOTTOM_LEFT{HAlign::LEFT, VAlign::BOTTOM, {10, 10}};
constexpr Spot BOTTOM_CENTER{HAlign::CENTER, VAlign::BOTTOM};
constexpr Spot BOTTOM_RIGHT{HAlign::RIGHT, VAlign::BOTTOM, {10, 10}};

/// By `SharePicture::Layout`.
constexpr std::array<Arrangement, 5> ARRANGEMENTS{{
    {TITLE_ON_TOP, TOP_LEFT, 0.8, TOP_RIGHT, {HAlign::RIGHT, VAlign::BOTTOM, {0, 10}}},
    {TITLE_ON_TOP, TOP_LEFT, 0.8, TOP_RIGHT, BOTTOM_CENTER},
    {{HAlign::CENTER, VAlign::TOP}, std::nullopt, 0.8, {HAlign::LEFT, VAlign::BOTTOM, {5, 5}}, BOTTOM_CENTER},
    {TITLE_ON_TOP, BOTTOM_LEFT, 1, BOTTOM_RIGHT, BOTTOM_CENTER},
    {{HAlign::LEFT, VAlign::TOP, {10, 10}}, BOTTOM_LEFT, 1, BOTTOM_RIGHT, BOTTOM_CENTER},
}};

/// The stage as the picture wants it, for as long as this object lives.
class Dressing {
public:
    Dressing() { stage_.addChild(overlay_); }
    Dressing(const Dressing&) = delete;
    Dressing& operator=(const Dressing&) = delete;
    ~Dressing() {
        overlay_->dispose();
        for (DisplayObject* object : flipped_) object->setVisible(!object->visible());
    }

    void place(const Ref<DisplayObject>& item, const Spot& spot) {
        const Point room{stage_.stageWidth() - item->width(), stage_.stageHeight() - item->height()};
        Point position = spot.margin;
        if (spot.across == HAlign::CENTER) position.x = half(room.x);
        if (spot.across == HAlign::RIGHT) position.x = room.x - spot.margin.x;
        if (spot.down == VAlign::BOTTOM) position.y = room.y - spot.margin.y;
        overlay_->addChild(item)->setPosition(position);
    }

    void setVisible(const std::vector<Weak<DisplayObject>>& objects, bool visible) {
        for (DisplayObject* object : objects) {
            if (!object || object->visible() == visible) continue;
            object->setVisible(visible);
            flipped_.emplace_back(object);
        }
    }

private:
    Stage& stage_ = platform::Display::current()->stage();
    Ref<Sprite> overlay_ = make<Sprite>();
    std::vector<Ref<DisplayObject>> flipped_;
};

Ref<Image> makeCode(const std::string& link) {
    return make<Image>(Texture::fromBitmap(platform::encodeQrCode(link, CODE_POINTS_PER_MODULE * CODE_PIXELS_PER_POINT),
                                           CODE_PIXELS_PER_POINT));
}

} // namespace

platform::Bitmap SharePicture::capture() const {
    const Arrangement& arrangement = ARRANGEMENTS.at(static_cast<std::size_t>(layout));
    Dressing dressing;
    dressing.setVisible(hidden, false);
    dressing.setVisible(shown, true);

    const Ref<Image> title = makeImage("title");
    title->setScale(layout == Layout::BRACKET ? BRACKET_TITLE_SCALE : TITLE_SCALE);
    dressing.place(title, arrangement.title);

    const Ref<Image> logo = makeImage("qel_logo600x600");
    if (!storeLink.empty()) {
        const Ref<Image> code = makeCode(storeLink);
        code->setScale(arrangement.codeScale);
        logo->setScale(code->width() / logo->width());
        if (arrangement.code) dressing.place(code, *arrangement.code);
    }
    dressing.place(logo, arrangement.logo);
    dressing.place(
        makeText({.width = ADDRESS_WIDTH, .height = ADDRESS_HEIGHT, .text = webAddress, .fontSize = ADDRESS_FONT_SIZE}),
        arrangement.address);
    // Opaque, or the stage's own colour, which is part of the sky, would be a hole in the picture.
    return ruze::RenderUtils::takeScreenShot(1, false);
}

} // namespace sport
