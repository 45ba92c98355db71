/*
 * Collects log lines in one shared record and mirrors each of them to stderr, if wanted, and to
 * the panel made last. A panel is built hidden and without a layout, since its measures come from
 * the stage. It is laid out by draw() when it reaches the stage, and again after a change of
 * height or position. New text and new layouts both finish in scrollToEnd(), which keeps the
 * latest lines in view. The switch for logging and the one for the panel are independent of each
 * other.
 */
#include "ruze/utils/Logger.h"

#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "ruze/QelEngine.h"
#include "ruze/display/RectOutline.h"

#include <fmt/format.h>

namespace ruze {
namespace {

constexpr Color DEFAULT_TEXT_COLOR = 0x00FF00;
constexpr double BACKGROUND_ALPHA = 0.7;
constexpr double TEXT_MARGIN = 5;

constexpr Rect BUTTON{0, 0, 110, 40};
constexpr Rect BUTTON_LABEL{2, 2, 106, 38};
constexpr double BUTTON_FONT_SIZE = 25;
constexpr double BUTTON_ALPHA = 0.5;

struct Log {
    std::vector<std::string> lines;
    // Weak, so that the log by itself does not keep a panel alive.
    Weak<Logger> panel;
    bool enabled = true;
    bool useTrace = true;

    [[nodiscard]] std::string text() const { return fmt::format("{}", fmt::join(lines, "\n")); }
};

Log& theLog() { return classState<Log>(); }

} // namespace

// The logging switch is tested by log(), before any value is converted, and not again here.
void Logger::append(std::initializer_list<Value> values) {
    std::vector<std::string> texts;
    // Text is taken as it is and anything else as JSON, so the values "score" and 5 give the line
    // `score,5`.
    for (const Value& value : values) texts.push_back(value.isText() ? value.asText() : platform::toJson(value));
    const std::string& line = theLog().lines.emplace_back(fmt::format("{}", fmt::join(texts, ",")));
    if (useTrace()) fmt::print(stderr, "{}\n", line);
    // The panel gets the whole log, joined anew for each line, so an append costs more as the log
    // grows while a panel exists.
    if (Logger* panel = getInstance()) panel->setText(theLog().text());
}

void Logger::copy() { platform::Runtime::current().setClipboardText(theLog().text()); }

const std::vector<std::string>& Logger::logArray() { return theLog().lines; }
bool Logger::loggingEnabled() { return theLog().enabled; }
void Logger::setLoggingEnabled(bool enabled) { theLog().enabled = enabled; }
bool Logger::useTrace() { return theLog().useTrace; }
void Logger::setUseTrace(bool useTrace) { theLog().useTrace = useTrace; }
Logger* Logger::getInstance() { return theLog().panel; }

Logger::Logger(int defaultHeight, int verticalPosition, int toggleKey)
    : defaultHeight_(defaultHeight), verticalPosition_(verticalPosition), toggleKey_(toggleKey) {}

void Logger::construct() {
    Sprite::construct();
    // Must happen before the next assignment, after which getInstance() would answer this panel
    // instead of the earlier one.
    if (Logger* earlier = getInstance()) earlier->removeFromParent();
    theLog().panel = this;

    // The size of 0 is provisional; draw() sets the real one.
    background_ = addChild(make<Quad>(0, 0, platform::COLOR_BLACK));
    background_->setAlpha(BACKGROUND_ALPHA);
    outline_ = addChild(make<RectOutline>(Rect{}, 1, platform::COLOR_BLACK));
    outline_->setAlpha(BACKGROUND_ALPHA);
    textWindow_ = addChild(make<Sprite>());
    // Starts with the lines logged before the panel existed. Vertical auto-sizing makes the
    // field's height follow its text, which scrollToEnd() relies on.
    textField_ = textWindow_->addChild(make<TextField>(TextField::Params{.text = theLog().text(),
                                                                         .color = DEFAULT_TEXT_COLOR,
                                                                         .hAlign = HAlign::LEFT,
                                                                         .vAlign = VAlign::TOP,
                                                                         .autoSize = TextFieldAutoSize::VERTICAL}));
    buildConsoleButton();
    setVisible(false);
    addEventListener(Event::ADDED_TO_STAGE, this, &Logger::onAddedToStage);
}

void Logger::buildConsoleButton() {
    consoleButton_ = addChild(make<Sprite>());
    consoleButton_->setAlpha(BUTTON_ALPHA);
    consoleButton_->addChild(make<Quad>(BUTTON.width, BUTTON.height, platform::COLOR_BLACK));
    consoleButton_->addChild(make<RectOutline>(BUTTON, 1, platform::COLOR_BLACK));
    const auto label = consoleButton_->addChild(make<TextField>(TextField::Params{.width = BUTTON_LABEL.width,
                                                                                  .height = BUTTON_LABEL.height,
                                                                                  .text = "Console",
                                                                                  .fontSize = BUTTON_FONT_SIZE,
                                                                                  .color = platform::COLOR_WHITE,
                                                                                  .bold = true,
                                                                                  .autoScale = true}));
    label->setPosition(BUTTON_LABEL.x, BUTTON_LABEL.y);
    consoleButton_->addEventListener(TouchEvent::TOUCH, this, &Logger::onConsoleButtonTouched);
}

void Logger::onAddedToStage() {
    platform::Runtime::current().onKeyUp_Sig.add(this, &Logger::onKeyUp);
    draw();
}

void Logger::onKeyUp(const platform::KeyEvent& event) {
    // The stage test keeps a panel that was taken off the display from reacting to the key.
    if (stage() && event.keyCode == toggleKey_) toggle();
}

void Logger::onConsoleButtonTouched(const TouchEvent& event) {
    // Waits for the touch to end, and calls on the engine rather than on toggle().
    if (event.getTouch(consoleButton_, TouchPhase::ENDED)) QelEngine::instance().toggleConsole();
}

bool Logger::toggle() {
    if (!enabled_) return visible();
    setVisible(!visible());
    // Brings a panel that has just been shown in front of its siblings. The panel is itself one of
    // the children, so the last valid index is one less than their number.
    if (visible() && parent()) parent()->setChildIndex(this, parent()->numChildren() - 1);
    return visible();
}

void Logger::setText(const std::string& text) {
    textField_->setText(text);
    scrollToEnd();
}

void Logger::setVerticalPosition(int position) {
    verticalPosition_ = position;
    draw();
}

void Logger::setDefaultHeight(int height) {
    defaultHeight_ = height;
    draw();
}

Color Logger::backgroundColor() const { return background_->color(); }
void Logger::setBackgroundColor(Color color) { background_->setColor(color); }
Color Logger::textColor() const { return textField_->color(); }
void Logger::setTextColor(Color color) { textField_->setColor(color); }

void Logger::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Enabling works in one direction only: the panel stays hidden until it is toggled.
    if (!enabled) setVisible(false);
}

void Logger::draw() {
    // Off the stage there is nothing to measure against. The setters have stored their values by
    // then, and onAddedToStage() draws with them later.
    if (!stage()) return;
    // On a stage 800 high, a panel of 250 starts at 550. Any position other than BOTTOM is treated
    // as the top.
    const double top = verticalPosition_ == BOTTOM ? stage()->stageHeight() - defaultHeight_ : 0;
    const Rect panel{0, top, static_cast<double>(stage()->stageWidth()), static_cast<double>(defaultHeight_)};
    background_->setY(top);
    background_->setSize(panel.width, panel.height);
    outline_->setRect(panel);
    consoleButton_->setPosition(panel.width - BUTTON.width, top);

    const Rect textArea = panel.inflated(-TEXT_MARGIN, -TEXT_MARGIN);
    textWindow_->setPosition(textArea.x, textArea.y);
    // The clip rectangle is in the window's own coordinates and therefore starts at 0, not at the
    // text area's corner.
    textWindow_->setClipRect(Rect{0, 0, textArea.width, textArea.height});
    // The width comes before the scrolling, since text that wraps differently changes the height
    // that scrollToEnd() reads.
    textField_->setWidth(textArea.width);
    scrollToEnd();
}

void Logger::scrollToEnd() {
    // Before the first draw() there is no clip rectangle and the text stays put. In a window 240
    // high, text of 300 moves up to -60 so that its end shows, while text of 100 is held at 0 and
    // begins at the top.
    if (const auto& window = textWindow_->clipRect())
        textField_->setY(std::min(0.0, window->height - textField_->height()));
}

} // namespace ruze
