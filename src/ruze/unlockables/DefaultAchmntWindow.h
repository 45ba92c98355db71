#pragma once

#include "ruze/display/Button.h"
#include "ruze/unlockables/IAchievementDisplay.h"
#include "ruze/window/ExternalWindow.h"

#include <vector>

namespace ruze {

/// Lists achievements as a grid of tiles, above a title and a back button.
class DefaultAchmntWindow : public ExternalWindow {
public:
    using Achievements = std::vector<Ref<IAchievement>>;

    /// The class of the tiles of all windows.
    static void setDefaultAchDisplayClass(DisplayClass tileClass);

    /// The smallest area for the grid, and whether a smaller grid is centred in it.
    int minWidth = 150;
    int minHeight = 100;
    bool alignToCenter = true;
    int gridWidth = 5;
    int offsetX = 10;
    int offsetY = 10;
    int spacingX = 5;
    int spacingY = 5;

    explicit DefaultAchmntWindow(Achievements lvlAchievements = {});

    virtual void resetGraphics();

protected:
    void initialize() override;
    void onDispose() override;

    [[nodiscard]] virtual Ref<Button> createButton();
    /// Throws Error unless the class makes achievement displays that are display objects.
    virtual void displayAchievements(const Achievements& achievements, DisplayClass tileClass);
    /// Places the tiles and answers the size of their area.
    Point layOutTiles();
    /// Fits the background, if there is one, around the tiles' area and the title row.
    void fitBackground(Point area);

    [[nodiscard]] TextField* windowNameTF() const { return windowNameTF_; }
    [[nodiscard]] Button* closeBtn() const { return closeBtn_; }

private:
    Achievements lvlAchievements_;
    std::vector<Ref<DisplayObject>> displayObjects_;
    Ref<TextField> windowNameTF_;
    Ref<Button> closeBtn_;
};

} // namespace ruze
