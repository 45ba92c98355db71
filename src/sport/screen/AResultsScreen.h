#pragma once

#include "ruze/screen/ALevelScreen.h"
#include "sport/Prelude.h"
#include "sport/utils/SocialShare.h"

#include <optional>

namespace ruze {
class Button;
}

namespace sport {

class CurrencyAddition;
class ShareBtnSprite;

/// Base of the screen between the matches of a cup. Its views lie side by side under one layer of buttons: sound, back,
/// next, and, where there is a social network, share and invite with their rewards.
///
/// A subclass adds its pages at index 0, gives back and next their icons, and ends its `construct()` as any persistent
/// screen does.
class AResultsScreen : public ruze::ALevelScreen {
public:
    void onTransitionRender() override;
    /// Every hardware key is the back button, except during a slide.
    bool onMobileKeyPressed(platform::KeyEvent& event) override;

    /// Shows on the invite button what the next invitation pays.
    void resetInviteReward();
    /// True during a slide between two views.
    [[nodiscard]] bool animating() const { return animating_; }

protected:
    static constexpr double SLIDE_SECONDS = 1;
    /// Between the buttons, and between them and the stage's edges.
    static constexpr double MARGIN = 10;

    struct Reward {
        int amount = 0;
        bool diamonds = false;
    };
    /// What sharing a view pays, once in a cup: for as long as that flag of the per-cup statistics is false.
    struct ShareOffer {
        const char* flag;
        Reward reward;
    };
    /// The way that the buttons move during a slide.
    enum class Slide { LEFT = -1, RIGHT = 1 };

    void construct() override;

    virtual void onBackBtnPressed() = 0;
    virtual void onNextBtnPressed() = 0;
    /// The layout and links of a picture of the visible view. The base leaves the buttons out of it.
    [[nodiscard]] virtual SharePicture sharePicture() const = 0;
    /// A picture has been posted, perhaps long after it was taken.
    virtual void onPhotoPosted() = 0;
    [[nodiscard]] virtual std::string invitationTitle() const = 0;
    [[nodiscard]] virtual Reward firstInviteReward() const = 0;
    /// Adds to the wallet.
    virtual void pay(const Reward& reward);

    /// Disables back, next and share, and fades the buttons out and in again; `dressButtons` runs in between.
    void beginSlide(Slide direction, Callback<> dressButtons);
    /// Enables the three again.
    void endSlide();

    /// The badge shows an offer that is still open, and is hidden otherwise.
    void showShareReward(const std::optional<ShareOffer>& offer);
    /// Pays an offer that is still open, and closes it.
    void claimShareReward(const std::optional<ShareOffer>& offer);
    /// Sets the statistic of that name, and checks its achievement.
    static void recordVictoryShared();

    [[nodiscard]] Sprite& buttonsSprite() const { return *buttonsSprite_; }
    [[nodiscard]] ruze::Button& soundsBtn() const { return *soundsBtn_; }
    [[nodiscard]] ruze::Button& backBtn() const { return *backBtn_; }
    [[nodiscard]] ruze::Button& nextBtn() const { return *nextBtn_; }
    /// Without a social network these two are there to be set, but not on the screen. Share starts at the top left.
    [[nodiscard]] ruze::Button& shareBtn() const { return *shareBtn_; }
    [[nodiscard]] ruze::Button& recommendBtn() const { return *recommendBtn_; }

private:
    void addNavigationButtons();
    void onBackReleased();
    void onNextReleased();
    void addSocialButtons();
    void setAnimating(bool animating);
    void onShareBtnPressed();
    void onInviteFriendPressed();
    void onInvited();
    /// None once enough invitations have counted.
    [[nodiscard]] std::optional<Reward> nextInviteReward() const;
    static void showOnBadge(CurrencyAddition& badge, const std::optional<Reward>& reward);
    [[nodiscard]] static bool isOpen(const std::optional<ShareOffer>& offer);

    SocialShare share_;
    Ref<Sprite> buttonsSprite_;
    Ref<ruze::Button> soundsBtn_;
    Ref<ruze::Button> backBtn_;
    Ref<ruze::Button> nextBtn_;
    Ref<ruze::Button> shareBtn_;
    Ref<ShareBtnSprite> shareFace_;
    Ref<ruze::Button> recommendBtn_;
    Ref<CurrencyAddition> recommendReward_;
    bool animating_ = false;
};

} // namespace sport
