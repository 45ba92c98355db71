#pragma once

#include "ruze/display/IEnableable.h"
#include "ruze/display/Picture.h"

#include <optional>
#include <string>

namespace platform {
class ManagedSound;
} // namespace platform

namespace ruze {

class ColorFilter;

/// Takes the button's id and its parameters, or nothing.
using ButtonCallback = Callback<const std::string&, const Value&>;
using ButtonSignal = Signal<const std::string&, const Value&>;

/// A push button: a background for each look, an icon and a caption, all optional.
///
///     make<Button>(Button::Params{.texture = "btn_round_bg", .icon = "btn_ico_okay", .buttonID = "close_WND"});
///
/// A press and a release each go out as a sound, a callback, a signal and a display event, in this order, and stop
/// after the step that disposes the button. A touch that began on the button releases it wherever it ends.
class Button : public DisplayObjectContainer, public IEnableable {
public:
    /// How far a touch may stray outside the button before the pressed look is dropped.
    static constexpr double MAX_DRAG_DIST = 50;
    /// The caption box of a button without a background.
    static constexpr double MIN_TEXT_WIDTH = 10;
    static constexpr double MIN_TEXT_HEIGHT = 10;
    /// The parameter under which a button names itself: `params[Button::BUTTON_KEY].object<Button>()`.
    static constexpr const char* BUTTON_KEY = "button";
    /// The parameter in which the state buttons mirror their state.
    static constexpr const char* STATE_KEY = "state";

    struct Params {
        TextureArg texture{}; ///< For each of the three looks that has none of its own.
        TextureArg upState{};
        TextureArg downState{};
        TextureArg overState{};
        Picture icon{};
        std::string text{};
        /// The action of the release's "triggered" event.
        std::string buttonID = "default";
        /// When given, the release sends this action as a "GAME_EVENT" instead.
        std::string gameAction{};
        /// Shared with the caller, not copied.
        Value params{};
        /// When given, it is called in place of the release event.
        ButtonCallback releaseCallback{};
    };

    ButtonSignal onRolledOver_Sig;
    ButtonSignal onRolledOut_Sig;
    ButtonSignal onReleased_Sig;
    ButtonSignal onPressed_Sig;

    Button();
    explicit Button(Params params);

    [[nodiscard]] const std::string& buttonID() const { return buttonID_; }
    void setButtonID(std::string id) { buttonID_ = std::move(id); }
    /// Handed to callbacks and listeners, and the data of the events.
    [[nodiscard]] const Value& params() const { return params_; }

    [[nodiscard]] bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

    // What a press and a release do

    /// An empty type switches the event off and changes nothing else. Any other switches it on; the id is replaced when
    /// one is given, and the entries of `params` are copied into the button's.
    void setUpReleaseEventDispatch(const std::string& eventType, const std::optional<std::string>& buttonID = {},
                                   bool bubbles = true, const Value& params = {});
    /// Makes the release send a game action as a "GAME_EVENT". The id becomes empty.
    void setUpReleaseGameEventDispatch(const std::string& action, bool bubbles = true, const Value& params = {});
    void setUpPressEventDispatch(const std::string& eventType, const std::optional<std::string>& buttonID = {},
                                 bool bubbles = true, const Value& params = {});
    void setUpPressGameEventDispatch(const std::string& action, bool bubbles = true, const Value& params = {});

    [[nodiscard]] bool releaseEventDispatchEnabled() const { return release_.eventEnabled; }
    void setReleaseEventDispatchEnabled(bool on) { release_.eventEnabled = on; }
    [[nodiscard]] bool pressedEventDispatchEnabled() const { return press_.eventEnabled; }
    void setPressedEventDispatchEnabled(bool on) { press_.eventEnabled = on; }
    [[nodiscard]] const ButtonCallback& releaseCallback() const { return release_.callback; }
    void setReleaseCallback(ButtonCallback callback) { release_.callback = std::move(callback); }
    [[nodiscard]] const ButtonCallback& pressCallback() const { return press_.callback; }
    void setPressCallback(ButtonCallback callback) { press_.callback = std::move(callback); }
    void setReleasedCSound(platform::ManagedSound* sound);
    void setPressedCSound(platform::ManagedSound* sound);
    void setRollOverCSound(platform::ManagedSound* sound);
    /// Keeps the button's touches from its parents.
    void setStopTouchEventPropagation(bool stop) { stopTouchEventPropagation_ = stop; }

    // Background

    /// The down and over looks fall back to the up texture. Hover handling is on afterwards if there is an over look.
    void setStateTextures(const TextureArg& up = {}, const TextureArg& down = {}, const TextureArg& over = {});
    /// One texture for all three looks.
    void setTexture(const TextureArg& texture) { setStateTextures(texture, texture, texture); }
    [[nodiscard]] Texture* upState() const { return upState_; }
    void setUpState(const TextureArg& texture);
    [[nodiscard]] Texture* downState() const { return downState_; }
    void setDownState(const TextureArg& texture);
    [[nodiscard]] Texture* overState() const { return overState_; }
    void setOverState(const TextureArg& texture) { overState_ = texture; }

    // Icon

    [[nodiscard]] DisplayObject* icon() const { return icon_; }
    /// Disposes the icon that it replaces. An icon that already has a parent stays there.
    virtual void setIcon(const Picture& icon);
    /// Takes the icon off the button without disposing it, for an owner that will show it again.
    Ref<DisplayObject> takeIcon();
    [[nodiscard]] bool alignIconToCenter() const { return alignIconToCenter_; }
    virtual void setAlignIconToCenter(bool center);

    // Caption

    [[nodiscard]] const std::string& text() const { return text_; }
    /// An empty text removes the caption field, and its font settings with it.
    virtual void setText(const std::string& text);
    void setFont(const std::string& name, double size);
    [[nodiscard]] std::string fontName() const;
    void setFontName(const std::string& name) { createTextField().setFontName(name); }
    [[nodiscard]] double fontSize() const;
    void setFontSize(double size) { createTextField().setFontSize(size); }
    [[nodiscard]] Color fontColor() const;
    void setFontColor(Color color) { createTextField().setColor(color); }
    [[nodiscard]] bool fontBold() const;
    void setFontBold(bool bold) { createTextField().setBold(bold); }
    [[nodiscard]] VAlign textVAlign() const;
    void setTextVAlign(VAlign align) { createTextField().setVAlign(align); }
    [[nodiscard]] HAlign textHAlign() const;
    void setTextHAlign(HAlign align) { createTextField().setHAlign(align); }
    /// The caption's box; `setStateTextures` makes it the background's.
    [[nodiscard]] Rect textBounds() const { return textBounds_; }
    void setTextBounds(const Rect& bounds);

    // Pressed, hovered and disabled looks

    /// 1 for a button that was built with a down texture, else 0.9.
    [[nodiscard]] double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double scale) { scaleWhenDown_ = scale; }
    [[nodiscard]] double alphaWhenDisabled() const { return alphaWhenDisabled_; }
    void setAlphaWhenDisabled(double alpha);
    [[nodiscard]] double saturationWhenDisabled() const { return saturationWhenDisabled_; }
    void setSaturationWhenDisabled(double saturation);
    [[nodiscard]] bool colorFilterEnabled() const { return colorFilterEnabled_; }
    void setColorFilterEnabled(bool on);
    /// Made on first use.
    [[nodiscard]] ColorFilter& colorFilter();
    [[nodiscard]] bool overStateEnabled() const { return overStateEnabled_; }
    void setOverStateEnabled(bool on);
    [[nodiscard]] bool glowOnHoverEnabled() const { return glowOnHoverEnabled_; }
    void setGlowOnHoverEnabled(bool on) { glowOnHoverEnabled_ = on; }
    [[nodiscard]] platform::FragmentFilter* glowFilter() const { return glowFilter_; }
    void setGlowFilter(Ref<platform::FragmentFilter> filter) { glowFilter_ = std::move(filter); }
    [[nodiscard]] bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }

    void removeFromParent(bool dispose = false) override;

protected:
    void construct() override;
    void onDispose() override;

    /// Runs once, when the button first reaches the stage.
    virtual void initialize() {}
    virtual void onTouch(TouchEvent& event);
    virtual void onPressed();
    virtual void onReleased();
    /// Goes back to the resting look and clears the pressed flag.
    virtual void resetContents();
    /// Makes the caption field if there is none, and fits it to the text bounds.
    TextField& createTextField();

    /// Holds the background, the caption and the icons. The pressed look scales this alone.
    [[nodiscard]] Sprite& contents() const { return *contents_; }
    [[nodiscard]] Image* background() const { return background_; }
    /// Shows the texture as the background, or hides the background for null.
    void showBackground(Texture* texture);
    /// Shows a caption without making it the button's `text`. An empty one takes the field off, and disposes it unless
    /// `keepField` is set.
    void showCaption(const std::string& caption, bool keepField = false);
    void storeText(const std::string& text) { text_ = text; }
    /// Centres an icon on the contents, if centring applies, and adds it unless it has a parent.
    void placeIcon(DisplayObject& icon);
    /// Puts an icon in the middle of `area`, or at the origin when centring is off.
    void alignIcon(DisplayObject& icon, const DisplayObject& area) const;
    void setDown(bool down) { isDown_ = down; }

private:
    /// What follows a press or a release.
    struct Reaction {
        bool eventEnabled = false;
        bool eventBubbles = true;
        std::string eventType = Event::TRIGGERED;
        ButtonCallback callback{};
        Weak<platform::ManagedSound> sound{};
    };

    void react(const Reaction& reaction, const ButtonSignal& signal);
    void setUpEvent(Reaction& reaction, const std::string& eventType, const std::optional<std::string>& buttonID,
                    bool bubbles, const Value& params);
    void setUpGameEvent(Reaction& reaction, const std::string& action, bool bubbles, const Value& params);
    void showPressedLook();
    void showEnabledLook();
    void updateSaturation();
    void onTouchCheckHover(TouchEvent& event);
    void onParentTouchCheckHoverEnd(TouchEvent& event);
    void stopWatchingParent();

    std::string buttonID_;
    std::string text_;
    Value params_;
    Ref<Texture> upState_;
    Ref<Texture> downState_;
    Ref<Texture> overState_;
    Ref<Sprite> contents_;
    Ref<Image> background_;
    Ref<DisplayObject> icon_;
    Ref<TextField> textField_;
    Rect textBounds_;
    Reaction press_;
    Reaction release_{.eventEnabled = true};
    Weak<platform::ManagedSound> rollOverCSound_;
    Weak<DisplayObject> watchedParent_; ///< Set while the button is hovered.
    Ref<ColorFilter> colorFilter_;
    Ref<platform::FragmentFilter> glowFilter_;
    double scaleWhenDown_ = 1;
    double alphaWhenDisabled_ = 0.5;
    double saturationWhenDisabled_ = 0;
    bool enabled_ = true;
    bool isDown_ = false;
    bool alignIconToCenter_ = true;
    bool overStateEnabled_ = false;
    bool glowOnHoverEnabled_ = false;
    bool colorFilterEnabled_ = false;
    bool useHandCursor_ = true;
    bool stopTouchEventPropagation_ = false;
};

} // namespace ruze
