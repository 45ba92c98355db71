/*
 * Draws small display trees into an off-screen window and compares the pixels read back with
 * colours and boxes worked out by hand. A test builds its scene on the stage and then calls a
 * helper that renders a new frame, so changes between two checks show in the second. Scenes and
 * expectations are in points, while bitmaps are in pixels, two to a point. Some tests also read
 * the renderer's counters, to check that drawing is batched and blended no more than needed.
 */
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Sprite3D.h"
#include "platform/display/TextField.h"
#include "platform/render/Filter.h"
#include "platform/render/Renderer.h"
#include "platform/render/TexturePage.h"
#include "platform/runtime/Window.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

namespace platform {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;
constexpr std::uint32_t OPAQUE = 0xFF000000;

// Leaves room for rounding in the blending, and ignores alpha.
bool alike(Color a, Color b) {
    return std::ranges::all_of(std::array{redOf, greenOf, blueOf},
                               [=](auto channel) { return std::abs(channel(a) - channel(b)) <= 2; });
}

/// A stage of 200 x 100 points on a window of 400 x 200 pixels, black at first.
class Rendering : public testing::Test {
protected:
    static constexpr int SCALE = 2;
    struct Probe {
        double x;
        double y;
        Color color;
    };

    void SetUp() override { stage.setColor(COLOR_BLACK); }
    void TearDown() override { display->dispose(); }

    /// Draws a frame and reads the window back.
    Bitmap screen() {
        display->render();
        return display->renderer().read(RenderTarget::window({0, 0, 400, 200}, 200), false);
    }

    void expectColors(std::initializer_list<Probe> probes) {
        const Bitmap shot = screen();
        for (const auto& [x, y, color] : probes) {
            const Color found = shot.pixel(toInt(x * SCALE), toInt(y * SCALE)) & COLOR_WHITE;
            EXPECT_TRUE(alike(found, color)) << fmt::format("({}, {}) is {:06X}, not {:06X}", x, y, found, color);
        }
    }

    /// The box, in points, around all that is not black.
    Rect inkBounds() {
        const Bitmap shot = screen();
        // A pixel counts once any channel reaches 128, so faint edges are left out, as are dark
        // colours. The box grows by whole pixels and is halved at the end: pixels 200 to 239
        // become 100 to 120 points. A black screen gives an empty box.
        std::optional<Rect> ink;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (const Rect pixel{1.0 * x, 1.0 * y, 1, 1}; (shot.pixel(x, y) & 0x808080) != 0)
                    ink = ink.value_or(pixel).united(pixel);
        return Matrix::scaling(1.0 / SCALE, 1.0 / SCALE).transformBounds(ink.value_or(Rect{}));
    }

    static Ref<Quad> addQuad(DisplayObjectContainer& parent, const Rect& area, Color color) {
        auto quad = parent.addChild(make<Quad>(area.width, area.height, color));
        quad->setPosition(area.x, area.y);
        return quad;
    }

    /// 20 x 20 points: red, with a green bottom right quarter.
    static Ref<Texture> corneredTexture() {
        Bitmap bitmap(40, 40, OPAQUE | RED);
        bitmap.fillRect(20, 20, 20, 20, GREEN);
        return Texture::fromBitmap(std::move(bitmap), SCALE);
    }

    // Declared before the display, so that the window exists when the display is made and is
    // destroyed after it.
    Window window{{.width = 400, .height = 200, .offScreen = true}};
    Ref<Display> display =
        make<Display>(Display::Params{.stageWidth = 200, .stageHeight = 100, .nativeWidth = 400, .nativeHeight = 200});
    Stage& stage = display->stage();
};

TEST_F(Rendering, PivotsAndNestedTransforms) {
    const auto outer = stage.addChild(make<Sprite>());
    outer->setPosition(100, 30);
    outer->setRotation(PI / 2);
    outer->setScaleX(2);
    const auto image = outer->addChild(make<Image>(corneredTexture()));
    image->setPivot(10, 20);
    image->setX(5);

    // The pivot and x put the image at -5 to 15 across and -20 to 0 down. Doubling x gives -10 to
    // 30, the quarter turn maps (x, y) to (-y, x), and the position adds 100 and 30: the result is
    // 100 to 120 across and 20 to 60 down.
    EXPECT_EQ(inkBounds(), (Rect{100, 20, 20, 40}));
    expectColors({{105, 55, GREEN}, {115, 55, RED}, {105, 25, RED}});
}

TEST_F(Rendering, ATrimmedPictureLiesInItsFrameAndSlicesKeepTheirCorners) {
    const auto trimmed = make<Texture>(Texture::Params{
        .page = corneredTexture()->page(), .frame = {0, 0, 40, 40}, .trim = {6, 4, 20, 20}, .width = 30, .height = 30});
    const auto image = stage.addChild(make<Image>(trimmed));
    image->setScale(2);
    EXPECT_EQ(inkBounds(), (Rect{12, 8, 40, 40}));
    image->dispose();

    stage.addChild(make<Scale9Image>(make<Scale9Textures>(trimmed, Rect{10, 10, 2, 2})))->setSize(150, 80);
    // The corners keep their size and only the 2 x 2 middle stretches, to 122 x 52. So the right
    // part moves by 120 and the lower part by 50, and the green quarter, which began at (16, 14),
    // now begins at (136, 64).
    EXPECT_EQ(inkBounds(), (Rect{6, 4, 140, 70}));
    expectColors({{70, 40, RED}, {137, 65, GREEN}, {135, 65, RED}, {137, 63, RED}});
}

TEST_F(Rendering, TheOpaqueBandOfAPictureIsDrawnWithoutBlendingAndWithoutASeam) {
    // Clear at the top, then a row of red at half alpha, then green.
    Bitmap bitmap(40, 40, OPAQUE | GREEN);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 10; ++y) bitmap.setPixel(x, y, 0);
        bitmap.setPixel(x, 10, 0x80000000 | RED);
    }
    const auto picture = Texture::fromBitmap(std::move(bitmap), SCALE);
    const auto band = picture->subTexture(picture->opaqueRegion());
    ASSERT_TRUE(band->opaque());
    EXPECT_FALSE(picture->opaque());

    stage.setColor(BLUE);
    stage.addChild(make<Image>(band))->setScale(5);
    const auto whole = stage.addChild(make<Image>(picture));
    whole->setScale(5);
    whole->setX(100);
    const Bitmap shot = screen();
    const Renderer::Coverage& coverage = display->renderer().coverage();
    // The factor 25 is the scale of 5 in both directions, and SCALE squared turns points into
    // pixels.
    EXPECT_EQ(coverage.unblended, band->width() * band->height() * 25 * SCALE * SCALE);
    EXPECT_EQ(coverage.blended, 200 * 200);
    // Magnified, each pixel of the band mixes two rows of the picture, and those at its top edge find only green.
    for (int y = 0; y < toInt(band->height() * 5 * SCALE); ++y)
        for (int x = 0; x < 200; x += 7) ASSERT_EQ(shot.pixel(x, y), OPAQUE | GREEN) << x << ", " << y;
}

TEST_F(Rendering, BlendModesAndInheritedAlpha) {
    stage.setColor(BLUE);
    const auto halfRed = Texture::fromBitmap(Bitmap(20, 20, 0x80FF0000));
    double x = 0;
    for (const BlendMode mode : {BlendMode::NORMAL, BlendMode::ADD, BlendMode::NONE}) {
        const auto holder = stage.addChild(make<Sprite>());
        holder->setBlendMode(mode);
        holder->addChild(make<Image>(halfRed))->setX(std::exchange(x, x + 20));
    }
    const auto faded = stage.addChild(make<Sprite>());
    faded->setAlpha(0.5);
    addQuad(*faded, {60, 0, 140, 100}, GREEN)->setAlpha(0.5);

    // Half red over blue halves the blue in NORMAL, keeps it in ADD and replaces it in NONE. The
    // nested alphas multiply to 0.25, which leaves three quarters of the blue, 0xBF.
    expectColors({{10, 10, 0x80007F}, {30, 10, 0x8000FF}, {50, 10, 0x800000}, {100, 50, 0x0040BF}});
}

TEST_F(Rendering, ClipsNestAndEndWithTheirSprite) {
    const auto outer = stage.addChild(make<Sprite>());
    outer->setPosition(20, 10);
    outer->setClipRect(Rect{0, 0, 50, 30});
    const auto inner = outer->addChild(make<Sprite>());
    inner->setScale(2);
    inner->setClipRect(Rect{10, 5, 100, 100});
    addQuad(*inner, {-100, -100, 400, 400}, RED);
    // The outer clip covers 20 to 70 by 10 to 40 on the stage. The inner one starts at 20 + 2 * 10
    // and 10 + 2 * 5, so 40 to 70 by 20 to 40 remains.
    EXPECT_EQ(inkBounds(), (Rect{40, 20, 30, 20}));

    addQuad(stage, {150, 80, 10, 10}, GREEN);
    expectColors({{155, 85, GREEN}});
}

class ChannelSwap final : public FragmentFilter {
public:
    std::string_view source = "vec4 apply(vec4 color) { return color.gbra * constants[0]; }";

    [[nodiscard]] std::string_view fragmentSource() const override { return source; }
    void activate(Constants& constants) const override { constants[0] = {1, 1, 0.5F, 1}; }
};

TEST_F(Rendering, FiltersRecolourOnlyTheirObjectAndNest) {
    addQuad(stage, {0, 0, 200, 100}, GREEN);
    const auto grey = make<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    const auto group = stage.addChild(make<Sprite>());
    group->setFilter(grey);
    addQuad(*group, {10, 10, 20, 20}, RED);
    const auto swap = make<ChannelSwap>();
    addQuad(*group, {50, 70, 20, 20}, RED)->setFilter(swap);
    // The inner filter runs first: it turns red into half blue, which the group's filter then
    // greys to about 0.114 * 128, or 0x0F. In the other order the result would not be grey.
    expectColors({{20, 20, 0x4C4C4C}, {60, 80, 0x0F0F0F}, {40, 50, GREEN}});

    swap->source = "no shader";
    EXPECT_THROW(display->render(), Error);
    // Once disposed, the filter no longer acts on its quad, which below looks like its neighbour
    // with the group's filter alone.
    swap->dispose();
    grey->reset();
    grey->adjustBrightness(0.2);
    expectColors({{20, 20, 0xFF3333}, {60, 80, 0xFF3333}, {40, 50, GREEN}});
}

TEST_F(Rendering, CzechLettersHaveTheirAccents) {
    const auto field = stage.addChild(
        make<TextField>(TextField::Params{.width = 200, .text = "cerszu", .fontSize = 40, .color = COLOR_WHITE}));
    const Rect plain = inkBounds();
    EXPECT_NEAR(plain.center().x, 100, 2);

    field->setText("čěřšžů");
    const Rect accented = inkBounds();
    // The accents must raise the top, while the baseline and the width stay as they were for the
    // plain letters.
    EXPECT_LT(accented.y, plain.y - 6);
    EXPECT_NEAR(accented.bottom(), plain.bottom(), 0.5);
    EXPECT_NEAR(accented.width, plain.width, 3);
}

class CulledCube final : public Sprite3D {
public:
    void render(RenderSupport& support, double parentAlpha) override {
        support.setBackFaceCulling(true);
        Sprite3D::render(support, parentAlpha);
    }
};

TEST_F(Rendering, ACubeTurnsInPerspectiveAndHidesItsBackFaces) {
    const auto cube = stage.addChild(make<CulledCube>());
    const auto front = cube->addChild(make<Sprite3D>());
    addQuad(*front, {0, 0, 200, 100}, BLUE);
    const auto side = cube->addChild(make<Sprite3D>());
    side->addChild(make<Image>(corneredTexture()))->setSize(200, 100);
    side->setX(200);
    // The side is hinged at the right edge of the front and runs straight into the depth, so it
    // can't be seen until the cube turns.
    side->setRotationY(-PI / 2);
    expectColors({{1, 1, BLUE}, {180, 50, BLUE}});

    cube->setRotationY(PI / 4);
    cube->setZ(150);
    expectColors({{50, 50, BLUE}, {50, 19, COLOR_BLACK}, {130, 19, BLUE}, {190, 10, COLOR_BLACK}});
    // The middle of the picture lies where the geometry puts it, not half way between the edges on screen.
    const Point middle = side->localToGlobal({100, 75});
    expectColors({{middle.x - 2, middle.y, RED}, {middle.x + 2, middle.y, GREEN}});

    cube->setRotationY(PI / 2);
    cube->setZ(200);
    // After the quarter turn the side faces the viewer, and the z of 200 brings it back to the
    // plane of the stage, which it fills exactly.
    expectColors({{1, 1, RED}, {199, 99, GREEN}, {96, 75, RED}, {104, 75, GREEN}});
}

TEST_F(Rendering, ARenderTextureKeepsWhatWasDrawnPixelForPixel) {
    const auto scene = stage.addChild(make<Sprite>());
    scene->addChild(make<Image>(corneredTexture()))->setRotation(0.3);
    addQuad(*scene, {150, 70, 30, 20}, BLUE)->setAlpha(0.5);
    const Bitmap direct = screen();

    const auto texture = make<RenderTexture>(200, 100);
    stage.addChild(make<Image>(texture));
    for (const auto& part : scene->children()) texture->draw(*part);
    // The scene has to go, or its half transparent quad would be blended a second time under the
    // texture.
    scene->dispose();
    EXPECT_TRUE(std::ranges::equal(screen().bytes(), direct.bytes()));

    texture->clear();
    EXPECT_EQ(inkBounds(), Rect{});
}

TEST_F(Rendering, ACaptureIsUprightWithStraightAlphaAndTheWindowHasBars) {
    stage.setColor(GREEN);
    addQuad(stage, {0, 0, 10, 10}, RED)->setAlpha(0.5);
    addQuad(display->nativeStage(), {380, 0, 20, 20}, BLUE);
    const Bitmap shared = display->capture({.transparent = true, .nativeStage = false});
    // Straight alpha keeps the red at full strength beside an alpha of 0x80. Neither the stage's
    // colour nor the native stage's quad is in this picture.
    EXPECT_EQ(shared.pixel(5, 5), 0x80FF0000);
    EXPECT_EQ(shared.pixel(390, 5), 0U);
    EXPECT_TRUE(std::ranges::equal(display->capture().bytes(), screen().bytes()));

    display->setWindowSize(200, 200);
    // The stage now fits as 200 x 100 pixels with bars of 50 above and below. The probes are
    // doubled to pixels: y 24 reads row 48, in the bar, and y 26 reads row 52, on the stage. The
    // native quad shrinks to 190 to 200 across.
    expectColors({{50, 24, COLOR_BLACK}, {50, 26, GREEN}, {97, 27, BLUE}, {50, 76, COLOR_BLACK}});
    EXPECT_EQ(display->toStage({100, 50}), (Point{100, 0}));
}

TEST_F(Rendering, AFlattenedSpriteStillMovesAndFadesButFreezesItsChildren) {
    const auto sprite = stage.addChild(make<Sprite>());
    const auto quad = addQuad(*sprite, {10, 10, 20, 20}, RED);
    sprite->setAlpha(0.5);
    sprite->flatten();
    expectColors({{20, 20, 0x800000}});

    // The flattened sprite keeps showing red until it is flattened again, while its own alpha and
    // position act at once.
    quad->setColor(GREEN);
    sprite->setAlpha(1);
    sprite->setX(100);
    expectColors({{20, 20, COLOR_BLACK}, {120, 20, RED}});
    sprite->flatten();
    expectColors({{120, 20, GREEN}});
}

class TwoSparks final : public ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;

    void emit() {
        for (const auto& particle : particles_) {
            particle->x = particle->y = 50;
            particle->alpha = 0.25;
        }
        // Twice the size and turned by half, this one covers 30 to 70 with its green quarter at
        // the top left, against 40 to 60 and the bottom right for the first.
        particles_[1]->scale = 2;
        particles_[1]->rotation = PI;
        numParticles_ = 2;
    }
};

TEST_F(Rendering, ParticlesAddUpInOneDrawCall) {
    stage.addChild(make<TwoSparks>(ParticleSystem::Params{.texture = corneredTexture()}))->emit();
    // Each spark adds a quarter of its colour: two reds make 0x80, and at (55, 55) the green of
    // the first meets the red of the second.
    expectColors({{55, 45, 0x800000}, {55, 55, 0x404000}, {35, 35, 0x004000}, {25, 25, COLOR_BLACK}});
    EXPECT_EQ(display->drawCount(), 1);
}

TEST_F(Rendering, ButtonsWithCaptionsShareTwoDrawCalls) {
    const auto texture = corneredTexture();
    for (int i = 0; i < 5; ++i) {
        const auto button = stage.addChild(make<Sprite>());
        // At 40 points apart the buttons don't overlap, so like parts can be drawn together
        // without changing what is on top.
        button->setX(i * 40);
        button->addChild(make<Image>(texture));
        addQuad(*button, {5, 5, 10, 10}, BLUE);
        button->addChild(make<TextField>(TextField::Params{.width = 20, .height = 20, .text = "OK"}));
    }
    display->render();
    EXPECT_EQ(display->drawCount(), 2);
}

TEST_F(Rendering, BatchingNeverChangesWhatIsOnTop) {
    std::vector<Ref<Texture>> pages;
    for (const Color color : {RED, GREEN, BLUE}) pages.push_back(Texture::fromBitmap(Bitmap(1, 1, OPAQUE | color)));
    std::minstd_rand random(7);
    const auto upTo = [&](unsigned limit) { return static_cast<int>(random() % limit); };

    // More quads than one buffer holds; most of the screen still shows those of the first.
    Bitmap expected(400, 200, OPAQUE);
    for (int i = 0; i < 17000; ++i) {
        const int kind = upTo(3);
        // The braces fix the order of the random calls from left to right, so the seed gives the
        // same scene on each run. Only the first 50 quads are large, so the small ones after them
        // can't cover the screen.
        const std::array area{upTo(200), upTo(100), 1 + upTo(i < 50 ? 100 : 2), 1 + upTo(i < 50 ? 100 : 2)};
        const auto image = stage.addChild(make<Image>(pages.at(static_cast<std::size_t>(kind))));
        image->setPosition(area[0], area[1]);
        image->setSize(area[2], area[3]);
        expected.fillRect(area[0] * SCALE, area[1] * SCALE, area[2] * SCALE, area[3] * SCALE, RED >> (8 * kind));
    }
    EXPECT_TRUE(std::ranges::equal(screen().bytes(), expected.bytes()));
}

// The box that a touch on the credits' version switches on counts the frames drawn on the window, over half seconds.
TEST_F(Rendering, TheStatisticsShowTheFramesASecondAndTheDrawCallsOfAFrame) {
    double now = 0;
    Time::setSource([&now] { return now; });
    // Restores the clock even when an ASSERT leaves the test early; otherwise the source would go
    // on reading a local variable that is gone.
    struct MachineClockAfter {
        ~MachineClockAfter() { Time::setSource(nullptr); }
    } const restore;
    addQuad(stage, {10, 10, 50, 50}, RED);
    display->setShowStats(true);
    ASSERT_TRUE(display->showStats());
    const auto& box = dynamic_cast<const DisplayObjectContainer&>(*stage.children().back());
    const auto& values = dynamic_cast<const TextField&>(*box.children().back());
    EXPECT_THAT(values.text(), testing::StartsWith("0.0\n"));

    // At 32 frames a second, which a binary fraction keeps exact, for two refreshes.
    for (int frame = 0; frame < 32; ++frame) {
        now += 1.0 / 32;
        display->render();
        // This is the 16th frame, at exactly half a second: 16 frames in 0.5 seconds make 32.0.
        if (frame == 15) {
            EXPECT_THAT(values.text(), testing::StartsWith("32.0\n"));
        }
    }
    EXPECT_THAT(values.text(), testing::StartsWith("32.0\n"));
    EXPECT_THAT(values.text(), testing::EndsWith(fmt::format("\n{}", display->drawCount())));

    display->setShowStats(false);
    EXPECT_FALSE(display->showStats());
    EXPECT_NE(stage.children().back().get(), &box);
}

} // namespace
} // namespace platform
