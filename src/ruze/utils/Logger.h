#pragma once

#include "ruze/Prelude.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace platform {
struct KeyEvent;
}

namespace ruze {

class RectOutline;

/// The application's log, and a panel for the native stage that shows it.
class Logger final : public Sprite {
public:
    static constexpr int TOP = 0;
    static constexpr int BOTTOM = 1;
    /// The key left of "1".
    static constexpr int DEFAULT_TOGGLE_KEY = 192;

    /// Appends one line, the values' texts joined by commas. Does nothing while logging is off.
    template <class... Values>
    static void log(const Values&... values) {
        if (loggingEnabled()) append({Value(values)...});
    }
    /// Puts the whole log on the clipboard.
    static void copy();
    [[nodiscard]] static const std::vector<std::string>& logArray();
    [[nodiscard]] static bool loggingEnabled();
    static void setLoggingEnabled(bool enabled);
    /// Whether lines also go to stderr.
    [[nodiscard]] static bool useTrace();
    static void setUseTrace(bool useTrace);
    /// The panel made last, or null.
    [[nodiscard]] static Logger* getInstance();

    /// The panel starts hidden, and takes an earlier one off the display.
    explicit Logger(int defaultHeight = 250, int verticalPosition = BOTTOM, int toggleKey = DEFAULT_TOGGLE_KEY);

    /// Shows or hides an enabled panel; answers whether it is visible now.
    bool toggle();
    /// Replaces what the panel shows, scrolled to the end.
    void setText(const std::string& text);

    [[nodiscard]] int verticalPosition() const { return verticalPosition_; }
    void setVerticalPosition(int position);
    [[nodiscard]] int defaultHeight() const { return defaultHeight_; }
    void setDefaultHeight(int height);
    [[nodiscard]] Color backgroundColor() const;
    void setBackgroundColor(Color color);
    [[nodiscard]] Color textColor() const;
    void setTextColor(Color color);
    [[nodiscard]] int toggleKey() const { return toggleKey_; }
    void setToggleKey(int keyCode) { toggleKey_ = keyCode; }
    /// A disabled panel is hidden and deaf to its key.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

protected:
    void construct() override;

private:
    static void append(std::initializer_list<Value> values);

    void buildConsoleButton();
    void onAddedToStage();
    void onKeyUp(const platform::KeyEvent& event);
    void onConsoleButtonTouched(const TouchEvent& event);
    void draw();
    void scrollToEnd();

    int defaultHeight_;
    int verticalPosition_;
    int toggleKey_;
    bool enabled_ = true;
    Ref<Quad> background_;
    Ref<RectOutline> outline_;
    Ref<Sprite> textWindow_;
    Ref<TextField> textField_;
    Ref<Sprite> consoleButton_;
};

} // namespace ruze
