#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace platform {

class Bitmap;

/// Posts pictures and invites friends for a player who has logged in. Every answer comes on a later turn, if at all.
class SocialNetwork : public Object {
public:
    enum class Outcome { FINISHED, CANCELLED, FAILED };

    struct Invitation {
        std::string message;
        std::string title;
        /// Where the friend finds the game.
        std::string link;
    };

    Signal<> onLoggedIn_Sig;
    Signal<> onLoggedOut_Sig;
    Signal<> onLoginCancelled_Sig;
    Signal<> onLoginFailed_Sig;

    [[nodiscard]] virtual bool isSupported() const = 0;
    /// Whether a supported network can be used at the moment.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    /// Names the game's account, for a network that has accounts.
    virtual void init(const std::string& /*applicationID*/) {}

    [[nodiscard]] virtual bool isLoggedIn() const = 0;
    [[nodiscard]] virtual bool isPermissionGranted(const std::string& permission) const = 0;
    virtual void logIn(const std::string& permission) = 0;

    virtual void postPhoto(const std::string& message, const Bitmap& photo, Callback<Outcome> answer) = 0;
    virtual void showRequestDialog(const Invitation& invitation, Callback<Outcome> answer) = 0;
};

} // namespace platform
