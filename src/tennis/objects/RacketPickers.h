#pragma once

#include "platform/framework/SpriteObject.h"
#include "tennis/Prelude.h"

namespace tennis {

class Racket;
class RacketStatsDisplay;

/// A racket with its stats overhead and two arrows that step through the catalogue, locked rackets included.
class ARacketPicker : public platform::SpriteObject {
public:
    /// A touch on the racket or its lock has ended, whether the racket is locked or not.
    Signal<ARacketPicker&> onRacketClicked_Sig;
    /// Offered to listeners; neither picker sends it.
    Signal<Racket&> onRacketChange_Sig;

    [[nodiscard]] const std::string& racketID() const { return racketID_; }
    /// Shows the default racket for an id that is not in the catalogue. Saves nothing.
    void setRacket(const std::string& racketID);
    void loadSavedRacket();
    /// These two save the pick at once.
    void nextRacket();
    void previousRacket();

    /// Whether the racket answers touches.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    [[nodiscard]] RacketStatsDisplay& racketStatsDisplay() const { return *statsDisplay_; }
    virtual void updateStatsDisplay();

protected:
    /// `savedKey` is a key of the common store.
    ARacketPicker(std::string name, const char* savedKey, std::string racketID, const platform::ObjectParams& params);

    void construct() override;
    void onDispose() override;

private:
    void pick(const std::string& racketID);
    void onTouch(TouchEvent& event);

    const char* savedKey_;
    std::string racketID_;
    Ref<Sprite> graphics_;
    Ref<Sprite> centralGroup_;
    Ref<Image> racketImage_;
    Ref<Image> lockedIcon_;
    Ref<RacketStatsDisplay> statsDisplay_;
    bool enabled_ = true;
};

/// The single player's picker.
class RacketPicker final : public ARacketPicker {
public:
    explicit RacketPicker(std::string racketID, const platform::ObjectParams& params = {});
};

/// The picker of one of two players. It starts on that player's saved pick.
class RacketPickerMP final : public ARacketPicker {
public:
    /// `playerNumber` is 1 or 2.
    explicit RacketPickerMP(int playerNumber, const platform::ObjectParams& params = {});

    /// The lock too, which the other picker may have opened.
    void updateStatsDisplay() override;
};

} // namespace tennis
