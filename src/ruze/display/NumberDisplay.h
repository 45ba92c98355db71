#pragma once

#include "ruze/Prelude.h"

#include <string>
#include <vector>

namespace ruze {

/// An integer drawn with one image per decimal place, from the textures "0" to "9" and "minus" plus a suffix.
/// The top of the digits is at y = 0. A value that does not fit is clamped. It is not touchable.
class NumberDisplay : public Sprite {
public:
    /// Which point of the number lies at x = 0.
    enum Registration : int { TOP_LEFT, TOP_RIGHT, CENTER };

    static constexpr double DEFAULT_DURATION = 0.5;

    struct Params {
        int maxDigits = 1;
        int number = 0;
        Registration registration = TOP_LEFT;
        std::string suffix{};
        /// When false, a negative value shows as minus signs alone.
        bool showNegativeNumber = false;
    };

    /// Takes effect at the next `updatePositions()`.
    Registration registration;

    /// Throws ArgumentError for fewer than one place.
    explicit NumberDisplay(const Params& params);

    /// The value last set, unclamped.
    [[nodiscard]] int number() const { return number_; }
    /// Shows the value at once, ending every animation.
    virtual void setNumber(int number);
    /// Each changed digit swells, swaps and settles; places that are no longer needed fade out. A negative value
    /// shows as one minus sign.
    virtual void numberAnimateTo(int number, double duration = DEFAULT_DURATION);
    void stopAnimations();
    void updatePositions();

    [[nodiscard]] const std::string& numberSuffix() const { return numberSuffix_; }
    void setNumberSuffix(std::string suffix);
    [[nodiscard]] bool showNegativeNumber() const { return showNegativeNumber_; }
    void setShowNegativeNumber(bool show);

    [[nodiscard]] int maxDigits() const { return static_cast<int>(places_.size()); }
    [[nodiscard]] int maxInt() const { return maxInt_; }
    /// The size with every place shown.
    [[nodiscard]] Point maxSize() const { return maxSize_; }
    [[nodiscard]] double visibleDigitsWidth() const;

protected:
    /// What a place records while it shows the minus sign.
    static constexpr int MINUS = -1;

    void construct() override;

    /// The texture's name, without the suffix, for what a place records. A subclass may give other negative values a
    /// picture of their own.
    [[nodiscard]] virtual std::string symbolFor(int value) const;

    // Places are counted from the units, which are place 0.

    /// Shows a value in a place at once.
    void showDigit(int index, int value);
    /// Animates a place to a value, unless it shows that value already and is not fading out.
    void changeDigit(int index, int value, double duration);
    virtual void animateDigit(int index, int newValue, double duration);
    /// Fades a place out over half the duration.
    virtual void hideDigit(int index, double duration);
    /// For a subclass that shows a value its own way, and then calls `updatePositions()`.
    void storeNumber(int number, int visibleCount);

private:
    struct Place {
        Ref<Image> image;
        int value = 0;
        bool fading = false;
    };

    /// Throws RangeError for a place that the display does not have.
    [[nodiscard]] Place& place(int index);
    [[nodiscard]] Ref<Texture> textureFor(int value) const;
    void showMagnitude(int magnitude);
    void animateMagnitude(int magnitude, double duration);
    static void settle(Place& place);

    std::vector<Place> places_;
    std::string numberSuffix_;
    Point maxSize_;
    int number_;
    int maxInt_;
    int minInt_;
    int visibleCount_ = 1;
    bool showNegativeNumber_;
};

} // namespace ruze
