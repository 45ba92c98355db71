#pragma once

#include "sport/utils/SharePicture.h"

namespace sport {

/// Sharing a picture and inviting friends, each after a login. A level or screen keeps one as a member and pays its
/// rewards from the two signals, which come on a later turn, once for each success and never for anything else.
class SocialShare final : public Object {
public:
    static constexpr const char* INVITATION_MESSAGE = "Try to beat my score!";

    /// Whether there are to be share and invite buttons at all.
    [[nodiscard]] static bool isSupported();

    Signal<> onPosted_Sig;
    Signal<> onInvited_Sig;

    /// Takes the picture now and posts it once the player has logged in. Does nothing while the network cannot be used.
    void shareScreen(const SharePicture& picture);
    /// Opens the network's request dialog once the player has logged in.
    void invite(std::string title, std::string storeLink);

    /// The last picture taken.
    [[nodiscard]] const platform::Bitmap& sharePhoto() const { return sharePhoto_; }

private:
    void postPhoto();
    void showInvite(const std::string& title, const std::string& storeLink);

    platform::Bitmap sharePhoto_;
};

} // namespace sport
