#pragma once

#include "platform/services/SocialNetwork.h"

namespace platform {

class LocalStore;

/// A post is a file under "shared" in the data folder, and an invitation goes to the clipboard. The login says so and
/// asks for the player's consent, which is saved.
class LocalSocialNetwork final : public SocialNetwork {
public:
    LocalSocialNetwork();

    [[nodiscard]] bool isSupported() const override { return true; }
    [[nodiscard]] bool isAvailable() const override { return true; }
    [[nodiscard]] bool isLoggedIn() const override;
    [[nodiscard]] bool isPermissionGranted(const std::string& permission) const override;
    void logIn(const std::string& permission) override;

    void postPhoto(const std::string& message, const Bitmap& photo, Callback<Outcome> answer) override;
    void showRequestDialog(const Invitation& invitation, Callback<Outcome> answer) override;

private:
    void grant(const std::string& permission);

    Ref<LocalStore> permissions_;
};

} // namespace platform
