/*
 * Assembles the stadium picture from tiled and stretched textures, for a match, a menu or a single
 * still. The match and menu builders work back to front, sky, then clouds, then stands with an
 * optional crowd, and return weak handles to these, while the level holds the objects. Heights are
 * measured from the ground line, 90 above the bottom edge. Widths depend on how far the camera
 * travels and how slowly each layer follows it. The still uses the same textures but needs no
 * level.
 */
#include "sport/level/Scenery.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/framework/Art.h"
#include "platform/framework/Engine.h"
#include "platform/framework/State.h"
#include "ruze/assets/AAssets.h"
#include "ruze/objects/Clouds.h"
#include "ruze/objects/StaticArtSprite.h"
#include "ruze/utils/Utils.h"
#include "sport/objects/SpectatorAnimation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sport {
namespace {

using platform::ObjectParams;
using platform::SpriteObject;
using platform::State;
using ruze::AAssets;

struct Weather {
    const char* skyTexture;
    Color stageColor;
};
constexpr Weather FINE_DAY{"bg_sky", 0x4EBEFF};
// The fine day fills three of the six slots, so an even draw picks it half of the time.
constexpr std::array<Weather, 6> WEATHERS{
    {FINE_DAY, FINE_DAY, FINE_DAY, {"bg_sky2", 0x4E65FF}, {"bg_sky3", 0x8392AB}, {"bg_sky4", 0xD2A97A}}};

constexpr const char* SKY_NAME = "bkg";
constexpr double SKY_PARALLAX = 0.1;
constexpr double CLOUD_PARALLAX = 0.12;
constexpr double STAND_PARALLAX = 0.25;

constexpr std::array CLOUD_TEXTURES{"bg_mrak1", "bg_mrak2", "bg_mrak3", "bg_mrak4", "bg_mrak5"};
constexpr int LOWEST_CLOUD = 100;

constexpr int CROWD_PICTURES = 10;
constexpr int CROWD_STRIPS_PER_TILE = 5;

/// How far the turf's object lies above the floor line, and its tiles above that.
constexpr double TURF_RISE = 5;
constexpr double GRASS_RISE = 10;

platform::Stage& stage() { return platform::Engine::instance().stage(); }

/// The width that a layer needs in order to fill the screen wherever the camera stands.
double layerWidth(double segments, double parallax) { return (1 + (segments - 1) * parallax) * stage().stageWidth(); }

/// A row of tiles, flattened. Where the tile is opaque in a band across it, the band is drawn first, without blending,
/// and the rows above and below it after: they do not overlap, and the band may share the draw call of the opaque
/// layers behind it.
Ref<Sprite> createTileRow(const Ref<Texture>& tile, int count) {
    const auto row = make<Sprite>();
    const auto addRow = [&](const Ref<Texture>& picture, double y) {
        for (int i = 0; i < count; ++i) row->addChild(make<Image>(picture))->setPosition(i * tile->width(), y);
    };
    // The cut keeps the tile's full width and is placed at its own top, so the bands join up to
    // the whole tile again. An empty band is skipped.
    const auto addBand = [&](double top, double bottom) {
        if (bottom > top) addRow(tile->subTexture({0, top, tile->width(), bottom - top}), top);
    };
    const Rect opaque = tile->opaqueRegion();
    // A tile that is opaque throughout, or has no opaque band, gains nothing from being cut.
    if (tile->opaque() || opaque.isEmpty()) {
        addRow(tile, 0);
    } else {
        // For a tile 128 high that is opaque from 40 down to 128, this draws 40 to 128, then 0 to
        // 40, and the last band is empty.
        addBand(opaque.y, opaque.bottom());
        addBand(0, opaque.y);
        addBand(opaque.bottom(), tile->height());
    }
    row->flatten();
    return row;
}

// The extra tile makes up for the fraction that is cut off: a width of 1000 with tiles of 512
// gives 1 + 1 = 2 tiles, or 1024.
Ref<Sprite> createRowCovering(const char* textureName, double width) {
    const Ref<Texture> tile = AAssets::getTexture(textureName);
    return createTileRow(tile, toInt(width / tile->width()) + 1);
}

// Without blending the soil replaces whatever lies behind it, so its texture must not rely on
// transparency.
Ref<Sprite> createSoil(double width) {
    const auto soil = createRowCovering("texture512_ground", width);
    soil->setBlendMode(BlendMode::NONE);
    return soil;
}

// The offset is relative to the parent. Under an object that stands 5 above the ground line, the
// grass begins 15 above it.
Ref<Sprite> createGrass(double width) {
    const auto grass = createRowCovering("texture512x128_grass", width);
    grass->setY(-GRASS_RISE);
    return grass;
}

Ref<Sprite> createLayers(std::initializer_list<Ref<Sprite>> backToFront) {
    const auto holder = make<Sprite>();
    for (const Ref<Sprite>& layer : backToFront) holder->addChild(layer);
    return holder;
}

void addStaticArt(State& level, const char* name, const Ref<Sprite>& view, double y, int group) {
    level.add(make<ruze::StaticArtSprite>(name, ObjectParams{.y = y, .view = view, .group = group}));
}

Ref<Texture> standTile() { return AAssets::getTexture("bg_tribuna_mid_empty"); }

/// From the top of a stand tile, past its flags, to where it hides all that is behind it.
double standOpenTop(const Texture& tile) {
    // If the opaque band stops short of the tile's bottom, the sky could show below it, so the
    // whole tile counts as open. A tile 300 high gives 60 when opaque from 60 to 300, but 300 when
    // opaque from 60 to 280.
    const Rect opaque = tile.opaqueRegion();
    return opaque.bottom() >= tile.height() ? opaque.y : tile.height();
}

/// Stretches the picture to that size, and leaves out the part that the stands would cover.
Ref<SpriteObject> addSky(State& level, const Texture& picture, double width, double height, double groundTop) {
    const Ref<Texture> tile = standTile();
    // With the ground at 510, a stand tile of 300 and an open top of 60, the sky is needed down to
    // 510 - 300 + 60 = 270. The lower limit of 1 keeps the picture from being empty; `height` must
    // not be below it.
    const double seen = std::clamp(groundTop - tile->height() + standOpenTop(*tile), 1.0, height);
    // Cuts the source in the same proportion, so the visible part is stretched as the full picture
    // would be. For a picture of 512 shown at 320, a seen height of 270 takes the top 432 rows.
    const auto image = make<Image>(picture.subTexture({0, 0, picture.width(), picture.height() * seen / height}));
    image->setWidth(width);
    image->setHeight(seen);
    image->setBlendMode(BlendMode::NONE);
    return level.add(make<SpriteObject>(SKY_NAME, ObjectParams{.view = image, .parallaxX = SKY_PARALLAX}));
}

void addClouds(Scenery& scenery, State& level) {
    // `addCloudSet` works through this handle, so it has to be set first.
    scenery.clouds = level.add(make<ruze::Clouds>("clouds", ObjectParams{.parallaxX = CLOUD_PARALLAX}));
    scenery.clouds->bottomRwspawnEdge = LOWEST_CLOUD;
    scenery.addCloudSet();
}

int drawCrowdPictureOtherThan(int neighbour) {
    // Starting at the neighbour forces at least one draw. A random value of 0.37 gives picture 4,
    // and exactly 0 is raised to picture 1.
    int number = neighbour;
    while (number == neighbour) number = std::max(1, toInt(std::ceil(ruze::Utils::fastRandom() * CROWD_PICTURES)));
    return number;
}

Ref<Sprite> createCrowd(const Texture& tile, int tiles) {
    const auto crowd = make<Sprite>();
    for (int i = 0; i < tiles; ++i) {
        // No picture has the number 0, so the first strip of each tile may be any of them.
        int number = 0;
        for (int strip = 0; strip < CROWD_STRIPS_PER_TILE; ++strip) {
            number = drawCrowdPictureOtherThan(number);
            const auto people = make<Image>(AAssets::getTexture("bg_tribuna_people" + std::to_string(number)));
            people->setX(i * tile.width() + strip * people->width());
            crowd->addChild(people);
        }
    }
    return crowd;
}

void addStands(Scenery& scenery, State& level, double width, double groundTop, bool withCrowd) {
    const Ref<Texture> tile = standTile();
    const int tiles = toInt(std::ceil(width / tile->width())) + 1;
    // The extra holder lets the crowd be added over the row of tiles without becoming part of that
    // flattened sprite.
    const auto picture = createLayers({createTileRow(tile, tiles)});
    scenery.stands = level.add(make<SpriteObject>(
        "tribuna", ObjectParams{.y = groundTop - tile->height(), .view = picture, .parallaxX = STAND_PARALLAX}));
    if (withCrowd)
        scenery.spectatorAnim = level.add(make<SpectatorAnimation>(*picture->addChild(createCrowd(*tile, tiles))));
}

} // namespace

Scenery Scenery::addForMatch(State& level, const Rect& levelSize) {
    // A level 600 high has its ground line at 510.
    const double groundTop = toInt(levelSize.height) - GROUND_HEIGHT;
    const Weather& weather = WEATHERS[static_cast<std::size_t>(ruze::Utils::fastRandomIndex(WEATHERS.size()))];
    stage().setColor(weather.stageColor);

    Scenery scenery;
    const Ref<Texture> sky = AAssets::getTexture(weather.skyTexture);
    scenery.sky = addSky(level, *sky, levelSize.width, sky->height(), groundTop);
    addClouds(scenery, level);
    addStands(scenery, level, levelSize.width, groundTop, true);
    addStaticArt(level, "terrainCS", createLayers({createSoil(levelSize.width), createGrass(levelSize.width)}),
                 groundTop - TURF_RISE, 1);
    return scenery;
}

// Run it after the sky is added and the stage has its colour, since it takes both as they are now.
// Without an object of the sky's name it does nothing.
void Scenery::fadeSkyTop(State& level) {
    const auto* sky = dynamic_cast<SpriteObject*>(level.getObjectByName(SKY_NAME));
    if (!sky) return;
    const auto fade = sky->art()->addChild(make<Image>(AAssets::getTexture("bg_sky_fade")));
    fade->setColor(stage().color());
    fade->setWidth(stage().stageWidth());
    // Reaches over the edge, so that no line of it is left.
    fade->setY(-1);
}

Scenery Scenery::addForMenu(State& level, const MenuParams& params) {
    const double groundTop = stage().stageHeight() - GROUND_HEIGHT;

    Scenery scenery;
    // For 3 segments on a stage 800 wide, the sky needs (1 + 2 * 0.1) * 800 = 960, and the stands
    // below need (1 + 2 * 0.25) * 800 = 1200.
    scenery.sky = addSky(level, *AAssets::getTexture(FINE_DAY.skyTexture),
                         std::ceil(layerWidth(params.segments, SKY_PARALLAX)), half(stage().stageHeight()), groundTop);
    addStaticArt(level, "terrainCS", createSoil(params.width), groundTop, 0);
    addStaticArt(level, "grassCS", createLayers({createGrass(params.width)}), groundTop - TURF_RISE, 2);
    addClouds(scenery, level);
    addStands(scenery, level, layerWidth(params.segments, STAND_PARALLAX), groundTop, params.showSpectators);
    return scenery;
}

Ref<Sprite> Scenery::createStill() {
    const double width = stage().stageWidth();
    const double groundTop = stage().stageHeight() - GROUND_HEIGHT;

    const auto sky = make<Image>(AAssets::getTexture(FINE_DAY.skyTexture));
    sky->setWidth(width);
    sky->setHeight(half(stage().stageHeight()));
    const auto stands = createRowCovering("bg_tribuna_mid_empty", width);
    stands->setY(groundTop - stands->height());
    const auto ground = createLayers({createSoil(width), createGrass(width)});
    ground->setY(groundTop);

    const auto still = createLayers({stands, ground});
    // The sky is an image, which `createLayers` does not take, so it is slipped in behind the
    // others here.
    still->addChildAt(sky, 0);
    return still;
}

void Scenery::addCloudSet() const {
    for (const char* textureName : CLOUD_TEXTURES) clouds->addCloud(make<Image>(AAssets::getTexture(textureName)));
}

} // namespace sport
