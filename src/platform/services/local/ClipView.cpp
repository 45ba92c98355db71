/*
 * Plays a five-second tennis rally in a panel, drawn with pictures that the game has lent.
 * `construct` builds the court, two figures and the progress bar once, and from then on `advance`
 * adds up the frame times and calls `pose`. `pose` works out every position from `time_` alone, so
 * a skipped frame leaves no error behind; only the sounds need a counter of their own. The clip
 * ends when its time is up or by the back key, and both ways lead through `end`, which reports the
 * seconds watched.
 */
#include "platform/services/local/ClipView.h"

#include "platform/audio/SoundManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {
namespace {

struct Actor {
    const char* head;
    const char* body;
    const char* hand;
    const char* racket;
};

/// In pairs, left and right.
constexpr std::array<Actor, 6> CAST{{{"head_pf13", "body_female", "hand_female", "player_racket05"},
                                     {"head_pm28", "body_male", "hand_male", "player_racket"},
                                     {"head_pm14", "body_male", "hand_male", "player_racket07"},
                                     {"head_pf11", "body_female", "hand_female", "player_racket06"},
                                     {"head_pf25", "body_female", "hand_female", "player_racket18"},
                                     {"head_pm31", "body_male", "hand_male", "player_racket12"}}};

// Each picture named from here to `CROWD` is tested in `canPlay`; a new one has to be added there
// as well.
constexpr const char* SKY = "bg_sky";
constexpr const char* STAND = "bg_tribuna_mid_empty";
constexpr const char* GROUND = "texture512_ground";
constexpr const char* GRASS = "texture512x128_grass";
constexpr const char* NET = "sitka3";
constexpr const char* BALL = "ball";
constexpr const char* TITLE = "title";
constexpr std::array CROWD{"bg_tribuna_people1", "bg_tribuna_people2", "bg_tribuna_people3", "bg_tribuna_people4",
                           "bg_tribuna_people5"};
// `canPlay` does not ask for the sounds, because a missing one is only left out.
constexpr const char* HIT_SOUND = "Tenis_Odraz_1";
constexpr const char* APPLAUSE = "Tenis_Odraz_Potlesk";

/// The scene is as wide as one stand, and is shown enlarged.
constexpr Rect SCENE{0, 0, 500, 286};
constexpr double SCENE_SCALE = 1.25;
constexpr double FLOOR_Y = 250;
// The distance of the feet from either edge. With `HIT_OFFSET` the ball is struck at x = 62 + 62 =
// 124 on the left and 500 - 124 = 376 on the right, at y = 250 - 70 = 180.
constexpr double FIGURE_INSET = 62;
constexpr double HEAD_ABOVE_FEET = 47;
/// Where a racket meets the ball, from the figure's feet, towards the net and up.
constexpr Point HIT_OFFSET{62, -70};
constexpr double BALL_ARC = 115;
constexpr double HOP = 24;

/// The left figure strikes first, half a stroke in. The last stroke sends the ball out of the picture.
constexpr double STROKE_SECONDS = 0.7;
// The count is odd, so the last stroke belongs to the left figure and the ball leaves to the
// right. The hits fall at 0.35, 1.05, 1.75, 2.45 and 3.15 seconds.
constexpr int STROKES = 5;
constexpr double TITLE_TIME = 3.6;
constexpr double TITLE_SECONDS = 0.45;
constexpr double TITLE_WIDTH = 330;

constexpr double BAR_HEIGHT = 8;
constexpr double CAPTION_HEIGHT = 30;

/// Counted in strokes: whole at the moment of each hit.
double rallyAt(double time) { return time / STROKE_SECONDS - 0.5; }

// Y grows downwards, so a rise is subtracted. Even strokes fly right and odd ones left. At rally
// 1.5 the ball is halfway back, at x = 124 + 252 * 0.5 = 250, and at the top of its arc, at y =
// 180 - 115 = 65.
Point ballAt(double rally) {
    const double left = FIGURE_INSET + HIT_OFFSET.x;
    const double hitY = FLOOR_Y + HIT_OFFSET.y;
    if (rally < 0) return {left, hitY + 2 * BALL_ARC * rally * (1 + rally)}; // The toss comes down.
    // Capped at the last stroke, whose `flight` then grows past 1 and carries the ball on in a
    // straight line. It passes the upper edge at a flight of about 1.04.
    const int stroke = std::min(toInt(rally), STROKES - 1);
    const double flight = rally - stroke;
    const double across = (SCENE.width - 2 * left) * (stroke % 2 == 0 ? flight : 1 - flight);
    if (stroke == STROKES - 1) return {left + 1.3 * across, hitY - 1.5 * BALL_ARC * flight};
    return {left + across, hitY - 4 * BALL_ARC * flight * (1 - flight)};
}

} // namespace

// Has to hold before a view is built: `addPicture` passes the texture on untested, and `pose`
// reads the title's width from it. The whole cast is tested, whichever pair the episode picks.
bool ClipView::canPlay() {
    const auto lent = [](const char* name) { return borrowedTexture(name) != nullptr; };
    const auto dressed = [&](const Actor& actor) {
        return std::ranges::all_of(std::array{actor.head, actor.body, actor.hand, actor.racket}, lent);
    };
    return std::ranges::all_of(std::array{SKY, STAND, GROUND, GRASS, NET, BALL, TITLE}, lent) &&
           std::ranges::all_of(CROWD, lent) && std::ranges::all_of(CAST, dressed);
}

void ClipView::construct() {
    ServiceView::construct();
    // The game's own sounds are muted meanwhile.
    if (params_.sound) sounds_ = make<SoundManager>();

    scene_ = panel().addChild(make<Sprite>());
    scene_->setClipRect(SCENE);
    scene_->setScale(SCENE_SCALE);
    scene_->setPosition(MARGIN, MARGIN);
    // Later children cover earlier ones, so the order is court, figures, ball, title.
    buildCourt();
    figures_ = {buildFigure(0), buildFigure(1)};
    ball_ = addPicture(*scene_, BALL, {}, true);
    title_ = addPicture(*scene_, TITLE, {SCENE.width / 2, 92}, true);

    const double sceneBottom = MARGIN + SCENE.height * SCENE_SCALE;
    buildProgress(sceneBottom);
    finishPanel(SCENE.width * SCENE_SCALE + 2 * MARGIN, sceneBottom + BAR_HEIGHT + CAPTION_HEIGHT + MARGIN / 2);
    // Sets the picture for time 0 before the first frame, which also hides the title. It needs all
    // the parts, so it comes after `buildProgress`.
    pose();
    addEventListener(Event::ENTER_FRAME, this, &ClipView::advance);
}

void ClipView::onDispose() {
    disposeAndReset(sounds_);
    ServiceView::onDispose();
}

Ref<Image> ClipView::addPicture(Sprite& parent, std::string_view name, Point position, bool centered) {
    const auto image = parent.addChild(make<Image>(borrowedTexture(name)));
    if (centered) image->centerPivot();
    image->setPosition(position);
    return image;
}

void ClipView::buildCourt() {
    addPicture(*scene_, SKY, {});
    const auto stand = addPicture(*scene_, STAND, {});
    stand->setY(FLOOR_Y - stand->height());
    for (const char* strip : CROWD) {
        // Each strip starts where the one before it ends.
        const double x = crowd_.empty() ? 0 : crowd_.back()->bounds().right();
        crowd_.push_back(addPicture(*scene_, strip, {x, stand->y()}));
    }
    addPicture(*scene_, GROUND, {0, FLOOR_Y});
    addPicture(*scene_, GRASS, {0, FLOOR_Y - 12});
    const auto net = addPicture(*scene_, NET, {}, true);
    net->setPosition(SCENE.width / 2, FLOOR_Y - net->height() / 2);
}

ClipView::Figure ClipView::buildFigure(std::size_t side) {
    // Episode 0 takes actors 0 and 1, episode 2 takes 4 and 5, and episode 3 starts over with 0
    // and 1. The cast must stay even in number, or the pairs would break up when it wraps round.
    const Actor& actor = CAST.at((2 * static_cast<std::size_t>(params_.episode) + side) % CAST.size());
    const Figure figure{scene_->addChild(make<Sprite>()), make<Sprite>()};
    // The pictures face left.
    figure.sprite->setScaleX(side == 0 ? -1 : 1);
    figure.sprite->setX(side == 0 ? FIGURE_INSET : SCENE.width - FIGURE_INSET);

    // The sprite's origin is at the feet, and the arm's is the point it swings about. The arm goes
    // in first, so that body and head cover it.
    figure.sprite->addChild(figure.arm)->setPosition(-6, -17);
    addPicture(*figure.arm, actor.racket, {-24, 0}, true)->setRotation(degToRad(-60));
    addPicture(*figure.arm, actor.hand, {-10, 0}, true);
    addPicture(*figure.sprite, actor.body, {0, -11}, true);
    addPicture(*figure.sprite, actor.head, {0, -HEAD_ABOVE_FEET}, true);
    return figure;
}

void ClipView::buildProgress(double y) {
    constexpr double FRAME = 2;
    // The dark quad lies behind the scene and the bar. It shows as a border, as a line between the
    // two, and as the part of the bar that is not yet filled.
    const Rect screen{MARGIN, MARGIN, SCENE.width * SCENE_SCALE, y - MARGIN + BAR_HEIGHT};
    const auto frame = make<Quad>(screen.width + 2 * FRAME, screen.height + 2 * FRAME, INK);
    frame->setPosition(screen.x - FRAME, screen.y - FRAME);
    panel().addChildAt(frame, 0);
    progress_ = panel().addChild(make<Quad>(screen.width, BAR_HEIGHT - FRAME, YELLOW));
    progress_->setPosition(MARGIN, y + FRAME);

    const Rect caption{MARGIN, screen.bottom() + 4, screen.width, CAPTION_HEIGHT};
    panel().addChild(
        makeText("A clip played on this computer. No advertisement is loaded.", caption, 14, FADED_INK, HAlign::LEFT));
    countdown_ = panel().addChild(makeText("", caption, 18, INK, HAlign::RIGHT));
}

void ClipView::advance(EnterFrameEvent& event) {
    time_ += event.passedTime();
    if (time_ >= LENGTH_SECONDS - TIME_TOLERANCE) {
        // Set to the exact length, so that a clip seen to its end reports 5 seconds and not a
        // little less or more.
        time_ = LENGTH_SECONDS;
        return end();
    }
    // `strokesHeard_` is also the number of the next stroke. After a long frame the hits missed
    // are caught up one per frame.
    if (strokesHeard_ < STROKES && rallyAt(time_) >= strokesHeard_) {
        playSound(HIT_SOUND);
        if (++strokesHeard_ == STROKES) playSound(APPLAUSE);
    }
    pose();
}

void ClipView::pose() {
    const double rally = rallyAt(time_);
    ball_->setPosition(ballAt(rally));
    ball_->setRotation(time_ * 9);

    for (std::size_t side = 0; side < figures_.size(); ++side) {
        // From -1 to 1 around this figure's nearest stroke: it hops, and swings through the top of the hop.
        const double phase = std::remainder(rally - static_cast<double>(side), 2);
        // The hop lasts while the phase is within about 0.41 of the stroke, which is 0.29 seconds
        // either way.
        const double hop = std::max(0.0, 1 - 6 * phase * phase);
        // The arm rests at -8 degrees, draws back to -36 at phase -0.2, passes -8 at the hit and
        // follows through to 20 at phase 0.2.
        const double swing = std::sin(PI * std::clamp(phase * 2.5, -1.0, 1.0));
        figures_[side].sprite->setY(FLOOR_Y - HOP * hop);
        figures_[side].arm->setRotation(degToRad(-8 + 28 * swing));
    }

    // The crowd bobs by up to 1 unit, and by 4 once the title comes. Moving the pivot leaves each
    // strip's own y untouched.
    const double cheer = time_ < TITLE_TIME ? 1 : 4;
    for (std::size_t strip = 0; strip < crowd_.size(); ++strip)
        crowd_[strip]->setPivotY(cheer * std::abs(std::sin(time_ * 7 + static_cast<double>(strip))));

    const double arrival = std::clamp((time_ - TITLE_TIME) / TITLE_SECONDS, 0.0, 1.0);
    title_->setVisible(arrival > 0);
    // The easing overshoots and settles at 1, where the title is 330 wide whatever the size of its
    // texture.
    title_->setScale(Easing("easeOutBack")(arrival) * TITLE_WIDTH / title_->texture()->width());

    progress_->setScaleX(time_ / LENGTH_SECONDS);
    // Rounded up, so with 0.8 seconds left it still says 1 s.
    countdown_->setText(fmt::format("{:.0f} s", std::ceil(LENGTH_SECONDS - time_)));
}

void ClipView::playSound(const std::string& name) {
    if (!sounds_ || !Services::art()) return;
    if (const Ref<Sound> sound = Services::art()->getSound(name)) sounds_->addSound(name, {.sound = sound}).play();
}

void ClipView::onBackKey() {
    if (params_.backKeyStops) end();
}

void ClipView::end() {
    dispose();
    params_.onEnded(time_);
}

} // namespace platform
