/*
 * Gives the service views their common frame: a dimmed screen, a centred panel, and helpers that
 * paint boxes, buttons and text. A derived view calls this construct first, adds its content to
 * the panel from the heading down, and calls finishPanel last with the size it came to. Views sit
 * on the native stage but are laid out in the game stage's units. While several are open, the
 * topmost takes the keys.
 */
#include "platform/services/local/ServiceView.h"

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"

#include <array>

namespace platform {
namespace {

constexpr Color PAPER = 0xFFFAF0;
constexpr Color OUTLINE_COLOR = 0x2B2140;
constexpr double OUTLINE = 2;
constexpr double CORNER_RADIUS = 12;
constexpr double BARRIER_ALPHA = 0.75;
constexpr double FADE_IN_SECONDS = 0.15;
constexpr double BUTTON_GAP = 12;
constexpr double WIDEST_BUTTON = 190;
constexpr double PRESSED_SCALE = 0.94;

struct ButtonLook {
    const char* textureName;
    Color color;
};

/// By `ServiceView::Role`.
constexpr std::array<ButtonLook, 5> BUTTON_LOOKS{{{"service_confirm", 0x78D14B},
                                                  {"service_cancel", 0xFFD23F},
                                                  {"service_never", 0xE4DFEE},
                                                  {"service_previous", 0xFFD23F},
                                                  {"service_next", 0xFFD23F}}};

Display& display() { return Runtime::current().display(); }

// A share of 0 gives the first colour and 1 the second. Channels are blended apart: 0x2B and 0xFF
// at one half give (43 + 255) / 2 = 149.
Color mix(Color from, Color to, double share) {
    const auto channel = [share](double a, double b) {
        return static_cast<Color>(std::lround(std::lerp(a, b, share)));
    };
    return channel(redOf(from), redOf(to)) << 16 | channel(greenOf(from), greenOf(to)) << 8 |
           channel(blueOf(from), blueOf(to));
}

/// Painted at the screen's resolution, so that the views need no picture of the game's.
Ref<Texture> paintBox(double width, double height, Color fill, const std::string& name = {}) {
    // Rounded up to whole pixels per unit: a factor of 1.25 paints at 2, so a width of 190 takes
    // 380 pixels. The texture is told the same scale.
    const double scale = std::ceil(display().contentScaleFactor());
    Bitmap bitmap(toInt(width * scale), toInt(height * scale));
    const double radius = CORNER_RADIUS * scale;
    const Point middle{bitmap.width() / 2.0, bitmap.height() / 2.0};
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // The distance past the centre of the nearest corner's circle, on each axis. It is 0
            // between the corners, so one length serves both the straight edges and the round
            // corners.
            const Point intoCorner{std::max(0.0, std::abs(x + 0.5 - middle.x) - middle.x + radius),
                                   std::max(0.0, std::abs(y + 0.5 - middle.y) - middle.y + radius)};
            // How far the pixel lies inside the edge. At scale 1, halfway down the left side, x =
            // 0 gives 12 - 11.5 + 0.5 = 1, which is opaque outline, and x = 2 gives 3, which is
            // fill. The corner pixel comes to about -3.8 and is transparent. Values between 0 and
            // 1 smooth the edge.
            const double depth = radius - intoCorner.length() + 0.5;
            const auto alpha = static_cast<std::uint32_t>(std::clamp(depth, 0.0, 1.0) * 255);
            bitmap.setPixel(x, y,
                            alpha << 24 | mix(OUTLINE_COLOR, fill, std::clamp(depth - OUTLINE * scale, 0.0, 1.0)));
        }
    }
    return Texture::fromBitmap(std::move(bitmap), scale, name);
}

/// Runs its action when a touch both begins and ends on it.
class ViewButton final : public Sprite {
public:
    explicit ViewButton(Callback<> action) : action_(std::move(action)) {}

private:
    void construct() override {
        Sprite::construct();
        addEventListener(TouchEvent::TOUCH, this, &ViewButton::onTouch);
    }

    void onTouch(TouchEvent& event) {
        const Touch* touch = event.getTouch(this);
        if (!touch) return;
        display().setCursor(Cursor::HAND);
        // Hovering changes the cursor but must not go on to the pressed look.
        if (touch->phase() == TouchPhase::HOVER) return;
        // Bounds and touch are both taken in the button's own space, so they can be compared
        // whatever its scale.
        const bool inside = getBounds(this).contains(touch->getLocation(this));
        const bool ended = touch->phase() == TouchPhase::ENDED;
        // Dragging off the button restores its size, and dragging back presses it again.
        setScale(inside && !ended ? PRESSED_SCALE : 1);
        // Minimising the window ends every touch, which is no click.
        if (inside && ended && Runtime::current().active()) action_();
    }

    // Run as the last step of onTouch, since it may dispose of the view that holds this button.
    Callback<> action_;
};

} // namespace

ServiceView::ServiceView() : panel_(make<Sprite>()) {}

void ServiceView::construct() {
    Sprite::construct();
    const Stage& game = display().stage();
    Stage& native = display().nativeStage();
    // Each axis has its own factor: a game stage 800 wide on a native stage of 1200 gives 1.5. The
    // cast avoids integer division.
    setScaleX(static_cast<double>(native.stageWidth()) / game.stageWidth());
    setScaleY(static_cast<double>(native.stageHeight()) / game.stageHeight());
    // Added before the panel so that it lies beneath it. Being the size of the game stage, it
    // covers the whole native stage once scaled.
    addChild(make<Quad>(game.stageWidth(), game.stageHeight(), INK))->setAlpha(BARRIER_ALPHA);
    addChild(panel_);
    // The stage's list of children holds a counted reference, which is what keeps a view alive
    // when its maker stores none or only a weak one.
    native.addChild(this);

    setAlpha(0);
    displayClock().tween(this, FADE_IN_SECONDS).animate(ALPHA, 1);
    Runtime::current().onKeyCapture_Sig.add(this, &ServiceView::onKey);
}

void ServiceView::onKey(KeyEvent& event) {
    // Each open view listens for keys, so the lower ones must step aside here. The top one
    // suppresses the default of every key, not just the back key.
    if (!isTopView()) return;
    event.preventDefault();
    if (event.keyCode == KeyCode::BACK) onBackKey();
}

bool ServiceView::isTopView() const {
    const auto& siblings = display().nativeStage().children();
    // Searched from the end, where the latest children are, and passing over those that are not
    // service views. With no match the iterator must not be dereferenced.
    const auto top = std::find_if(siblings.rbegin(), siblings.rend(),
                                  [](const Ref<DisplayObject>& sibling) { return sibling.as<ServiceView>(); });
    return top != siblings.rend() && top->get() == this;
}

void ServiceView::finishPanel(double width, double height) {
    // The background can be made only when the content's height is known, so it is put in at index
    // 0, behind what the panel already holds.
    panel_->addChildAt(makeBox({0, 0, width, height}, PAPER), 0);
    panel_->setPosition(half(display().stage().stageWidth() - width), half(display().stage().stageHeight() - height));
}

double ServiceView::addHeading(const std::string& title, double panelWidth) {
    const Rect titleBox{MARGIN, 12, panelWidth - 2 * MARGIN, 36};
    const Rect noteBox{MARGIN, titleBox.bottom(), titleBox.width, 18};
    panel_->addChild(makeText(title, titleBox, 26));
    panel_->addChild(makeText("On this computer only. The game sends nothing anywhere.", noteBox, 13, FADED_INK));
    // The title spans 12 to 48 and the note 48 to 66, so content starts at 76.
    return noteBox.bottom() + 10;
}

void ServiceView::addButtons(const std::vector<Choice>& choices, double panelWidth, double y) {
    const auto count = static_cast<double>(choices.size());
    // One gap is added because each button is reckoned with a gap after it. With 576 between the
    // margins, three buttons get 588 / 3 - 12 = 184 each; two would get 282 and are held to 190.
    const double width =
        std::min(WIDEST_BUTTON, std::floor((panelWidth - 2 * MARGIN + BUTTON_GAP) / count) - BUTTON_GAP);
    // Centres the row without its last gap: two buttons of 190 take 392, so in a panel of 500 they
    // start at 54.
    double x = half(panelWidth - count * (width + BUTTON_GAP) + BUTTON_GAP);
    for (const Choice& choice : choices) {
        // The role's number is the index, so the table must keep the order of the enum; at()
        // throws for a role without an entry.
        const ButtonLook& look = BUTTON_LOOKS.at(static_cast<std::size_t>(choice.role));
        const auto button = panel_->addChild(make<ViewButton>(choice.action));
        button->addChild(make<Image>(paintBox(width, BUTTON_HEIGHT, look.color, look.textureName)));
        button->addChild(makeText(choice.label, Rect{0, 0, width, BUTTON_HEIGHT}.inflated(-8, -2), 17));
        // Lets a pressed button shrink towards its middle. It follows the children, which give the
        // button its size, and the position adds the pivot back so that the top left corner still
        // falls on x and y.
        button->centerPivot();
        button->setPosition(x + button->pivotX(), y + button->pivotY());
        x += width + BUTTON_GAP;
    }
}

Ref<TextField> ServiceView::makeText(const std::string& text, const Rect& box, double size, Color color, HAlign align) {
    const auto field = make<TextField>(TextField::Params{.width = box.width,
                                                         .height = box.height,
                                                         .text = text,
                                                         .fontName = "Poetsen",
                                                         .fontSize = size,
                                                         .color = color,
                                                         .hAlign = align,
                                                         .autoScale = true});
    field->setPosition(box.x, box.y);
    return field;
}

Ref<DisplayObject> ServiceView::makeBox(const Rect& box, Color fill) {
    constexpr double CORNER = CORNER_RADIUS + 2;
    constexpr double MIDDLE = 4;
    // A tile of 2 * 14 + 4 = 32 units is enough for any box: the corners keep their shape and the
    // 4 in the middle stretch, so the outline stays equally thick.
    const Ref<Texture> texture = paintBox(2 * CORNER + MIDDLE, 2 * CORNER + MIDDLE, fill);
    const auto image = make<Scale9Image>(make<Scale9Textures>(texture, Rect{CORNER, CORNER, MIDDLE, MIDDLE}));
    image->setSize(box.width, box.height);
    image->setPosition(box.x, box.y);
    return image;
}

Ref<Texture> ServiceView::borrowedTexture(std::string_view name) {
    const AssetManager* art = Services::art();
    // Null when no art has been set, so callers must be ready to go without a picture.
    return art ? art->getTexture(name) : nullptr;
}

} // namespace platform
