#pragma once

#include "platform/services/local/ServiceView.h"

#include <array>

namespace platform {

class Image;
class Quad;
class SoundManager;

/// The local stand-in for a video: a short rally, played out with the game's own pictures and sounds.
class ClipView final : public ServiceView {
public:
    static constexpr double LENGTH_SECONDS = 5;

    struct Params {
        /// Picks the two players and their rackets.
        int episode = 0;
        bool sound = true;
        bool backKeyStops = true;
        /// Gets the seconds that were watched, once the view has closed.
        Callback<double> onEnded;
    };

    /// Whether the game has lent every picture that the clip needs.
    [[nodiscard]] static bool canPlay();

    explicit ClipView(Params params) : params_(std::move(params)) {}

private:
    struct Figure {
        Ref<Sprite> sprite;
        Ref<Sprite> arm;
    };

    void construct() override;
    void onDispose() override;
    void onBackKey() override;

    void buildCourt();
    [[nodiscard]] Figure buildFigure(std::size_t side);
    void buildProgress(double y);
    static Ref<Image> addPicture(Sprite& parent, std::string_view name, Point position, bool centered = false);

    void advance(EnterFrameEvent& event);
    /// The whole picture follows from the time.
    void pose();
    void playSound(const std::string& name);
    void end();

    Params params_;
    double time_ = 0;
    int strokesHeard_ = 0;
    Ref<SoundManager> sounds_;
    Ref<Sprite> scene_;
    std::vector<Ref<Image>> crowd_;
    std::array<Figure, 2> figures_;
    Ref<Image> ball_;
    Ref<Image> title_;
    Ref<Quad> progress_;
    Ref<TextField> countdown_;
};

} // namespace platform
