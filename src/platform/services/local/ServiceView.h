#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <vector>

namespace platform {

class Texture;
struct KeyEvent;

/// Base of the local services' views: a panel over the dimmed game. It lies on the native stage, above all that the
/// game draws and out of its pictures, and takes every touch and key until it is disposed. Sizes are the game's points.
class ServiceView : public Sprite {
public:
    /// What a button does, which decides its colour and the name of its texture.
    enum class Role { CONFIRM, CANCEL, NEVER, PREVIOUS, NEXT };

    struct Choice {
        Role role;
        std::string label;
        Callback<> action{};
    };

protected:
    static constexpr Color INK = 0x2B2140;
    static constexpr Color FADED_INK = 0x6F6784;
    static constexpr Color YELLOW = 0xFFD23F;
    static constexpr double MARGIN = 20;
    static constexpr double BUTTON_HEIGHT = 44;

    ServiceView();
    /// Puts the view on the screen.
    void construct() override;
    virtual void onBackKey() = 0;

    /// The coordinates of a view's content.
    [[nodiscard]] Sprite& panel() const { return *panel_; }
    /// Gives the panel its size, its paper and its place in the middle of the stage.
    void finishPanel(double width, double height);
    /// The heading with the note that the service is a local one; answers the y below it.
    double addHeading(const std::string& title, double panelWidth);
    /// A row of buttons across the panel.
    void addButtons(const std::vector<Choice>& choices, double panelWidth, double y);

    /// Text in the game's font, shrunk to fit its box.
    [[nodiscard]] static Ref<TextField> makeText(const std::string& text, const Rect& box, double size,
                                                 Color color = INK, HAlign align = HAlign::CENTER);
    /// A rounded, outlined box.
    [[nodiscard]] static Ref<DisplayObject> makeBox(const Rect& box, Color fill);
    /// One of the game's pictures; null when it has lent none of that name.
    [[nodiscard]] static Ref<Texture> borrowedTexture(std::string_view name);

private:
    void onKey(KeyEvent& event);
    [[nodiscard]] bool isTopView() const;

    Ref<Sprite> panel_;
};

} // namespace platform
